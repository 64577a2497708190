#pragma once

#include "engine/Preferences.h"
#include "engine/Scheduler.h"

#include <QDateTime>
#include <QHash>
#include <QRandomGenerator>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace zintari {

/// What the app runs on: the window, the layouts, time, chance and the preferences.
/// One engine exists at a time. It does nothing by itself: its owner calls `Step` once per frame.
class Engine : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        QString dataDir;
        quint32 seed = QRandomGenerator::global()->generate();
        std::function<QDateTime()> calendar = [] { return QDateTime::currentDateTime(); };
    };

    explicit Engine(Options options);
    ~Engine() override;
    static Engine& Current();

    void Step(double seconds);
    /// Seconds since the start, time spent in the background included.
    double realTime() const { return _realTime; }
    QDateTime now() const { return _options.calendar(); }

    int targetFrameRate() const { return _targetFrameRate; }
    void setTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// In the background a step only lets real time pass.
    bool inBackground() const { return _inBackground; }
    void setInBackground(bool inBackground);

    Scheduler& scheduler() { return _scheduler; }
    QRandomGenerator& generator() { return _generator; }
    Preferences& preferences() { return _preferences; }
    QQuickWindow& window() { return *_window; }
    /// The item under which the scenes stand; it fills the window.
    QQuickItem* root() const;

    /// Compiles a QML file of the app, named without its ending. Throws LookupError when it cannot.
    QQmlComponent& LoadLayout(const QString& name);
    /// A new instance of that file, owned by `parent`. `prepare` runs before its bindings do.
    QQuickItem* Instantiate(const QString& name, QQuickItem* parent,
                            const std::function<void(QQuickItem*)>& prepare = {});
    void DeleteAtEndOfFrame(QObject* object);
    /// Takes the keyboard away from whichever field has it.
    void ClearFocus();

signals:
    void OnBackKey();
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Options _options;
    Scheduler _scheduler;
    QRandomGenerator _generator;
    Preferences _preferences;
    std::unique_ptr<QQmlEngine> _qml;
    std::unique_ptr<QQuickWindow> _window;
    QHash<QString, QQmlComponent*> _layouts;
    QList<QPointer<QObject>> _toDelete;
    double _realTime = 0;
    int _targetFrameRate = 60;
    bool _inBackground = false;
};

inline Preferences& Prefs()
{
    return Engine::Current().preferences();
}

/// The local date and time.
inline QDateTime Now()
{
    return Engine::Current().now();
}

/// The game time that the current frame adds: 0 during a pause.
inline float DeltaTime()
{
    return Engine::Current().scheduler().deltaTime();
}

} // namespace zintari
