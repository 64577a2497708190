#pragma once

#include "app/App.h"
#include "engine/Node.h"
#include "support/harness/Inspection.h"
#include "support/harness/Recording.h"

#include <QEvent>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>

namespace zintari {

class WatchedWebClient;

/// Something that was asked of the harness could not be done.
class HarnessError : public std::runtime_error
{
public:
    explicit HarnessError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// The whole app, offscreen and past the splash, on a stepped clock and a recording platform,
/// worked by real mouse and key events. A path starts at the topmost popup, else at the screen.
class Harness
{
public:
    static constexpr double FRAME = 1.0 / 60;
    static constexpr std::chrono::seconds REPLY_TIMEOUT{2};

    struct Options
    {
        /// Left empty, a temporary folder.
        QString dataDir;
        quint32 seed = 1;
        QSize size{540, 960};
        /// The calendar time at the start; it runs on with the stepped clock.
        QDateTime now{QDate(2027, 3, 9), QTime(14, 5, 7)};
        /// Left empty, no connection is ever opened and every request fails.
        QUrl server;
        /// The real time that stepping first gives a request that is under way.
        std::chrono::seconds replyTimeout = REPLY_TIMEOUT;
        /// What the app is first told of the device; the recording can change it later.
        bool hasNetwork = true;
        PushService::Permission notificationPermission = PushService::Permission::Authorized;
    };

    /// Call this before the QGuiApplication is made.
    static void UseOffscreenPlatform();

    Harness() : Harness(Options{}) {}
    explicit Harness(Options options);
    ~Harness();
    Q_DISABLE_COPY_MOVE(Harness)

    /// Ends the app and starts it again on the same data, `secondsLater` by the calendar.
    void Restart(double secondsLater = 0);

    /// From now on, and over restarts, requests go to this base address.
    void UseServer(const QString& url, std::chrono::seconds replyTimeout = REPLY_TIMEOUT);

    void Step(double seconds);
    /// Steps frame by frame until `condition` holds; an error when it still does not after `timeout`.
    void StepUntil(const std::function<bool()>& condition, double timeout = 120);
    /// Steps until input has been unlocked for half a second.
    void Settle();
    /// Goes to the background, lets real and calendar time pass, and returns.
    void Suspend(double seconds);

    /// Presses and releases at the item's centre, after scrolling it into view.
    void Tap(const QString& path) { Tap(Find(path)); }
    void Tap(QQuickItem* item);
    void TapAt(QPoint pixel) { Drag({pixel}); }
    /// Presses at the first pixel, moves through the others, and releases at the last.
    void Drag(const QList<QPoint>& pixels);
    void Press(QPoint pixel);
    void MoveTo(QPoint pixel);
    void Release(QPoint pixel);
    void Type(const QString& text);
    void Key(Qt::Key key);
    void Back() { Key(Qt::Key_Escape); }

    /// Shows a screen without walking to it, after selecting a game or storing a list where it needs one.
    void Show(const QString& viewName);
    /// Also takes the id of a game that is in no menu.
    void SelectGame(const QString& gameId);

    /// The topmost popup, else the screen; null before the first screen.
    QQuickItem* top() const;
    template <class T = QQuickItem>
    T* Find(const QString& path) const
    {
        return FindChild<T>(RequireTop(), path);
    }
    QString Text(const QString& path) const { return ShownText(Find(path)).value_or(QString()); }
    QString PictureAt(const QString& path) const { return ShownPicture(Find(path)); }
    /// Whether there is such an item and the player can see it.
    bool Shows(const QString& path) const;
    /// Whether the loading overlay's spinner is to be seen.
    bool ShowsSpinner() const;
    /// Whether a tap on it would get through.
    bool TakesTaps(const QString& path) const { return Shows(path) && Find(path)->isEnabled(); }
    QPoint CentreOf(const QQuickItem* item) const;
    QJsonArray Tree() const;
    QImage Screenshot() const;

    /// Empty when there is none.
    QString viewName() const;
    QString popupName() const;
    bool locked() const;
    /// The seconds stepped since the first start.
    double time() const { return static_cast<double>(_frames) * FRAME; }
    /// The same to a tenth of a millisecond, as the driver tells it.
    double reportedTime() const { return std::round(time() * 1e4) / 1e4; }
    QString dataDir() const { return _options.dataDir; }
    Recording& recording() { return _recording; }

private:
    void Start();
    void StepFrame();
    void SendMouseEvent(QEvent::Type type, QPoint pixel);
    QQuickWindow* window() const;
    QQuickItem* RequireTop() const;
    void LayOut() const;

    QTemporaryDir _temporaryDir;
    Options _options;
    Recording _recording;
    qint64 _frames = 0;
    /// Calendar time that passed without stepping.
    double _secondsAway = 0;
    ulong _eventTime = 0;
    WatchedWebClient* _web = nullptr;
    std::unique_ptr<App> _app;
};

} // namespace zintari
