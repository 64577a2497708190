/*
 * Runs the app in an offscreen window, a sixtieth of a second at a time, on a clock that stands
 * still between steps. Start wires a recording platform and a watched web client into a new App,
 * and Restart goes through it again with the same recording and data folder. A stepped frame first
 * waits for replies to requests under way, then moves the clock, then the engine. Pointer input is
 * sent straight to the window after a layout pass, since items may have moved without a frame
 * being drawn.
 */
#include "support/harness/Harness.h"

#include "framework/popups/PopupsManager.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "games/attention/unique/UniqueGame.h"
#include "games/memory/groceries/GroceriesManager.h"
#include "support/harness/WatchedWebClient.h"

#include <QQuickWindow>
#include <QTest>

namespace zintari {

namespace {

constexpr double SETTLED_AFTER = 0.5;
constexpr double SETTLE_TIMEOUT = 30;
// A finger passes every spot on its way, and what it enters there counts.
constexpr int DRAG_STEP_PIXELS = 4;

// Rounds up to whole frames, so 0.01 s, which is 0.6 frames, gives 1. The small amount taken off
// keeps a rounding error from adding a frame: a quotient of 30.0000001 still gives 30.
qint64 FramesIn(double seconds)
{
    return static_cast<qint64>(std::ceil(seconds / Harness::FRAME - 1e-4));
}

// Goes up through all ancestors, so a list inside another list is scrolled at both levels. A list
// that already shows the item's full height is left alone.
void ScrollIntoView(const QQuickItem* item)
{
    for (QQuickItem* list = item->parentItem(); list; list = list->parentItem()) {
        if (!list->inherits("QQuickFlickable"))
            continue;
        const QRectF rect = item->mapRectToItem(list, QRectF({}, item->size()));
        if (rect.top() >= 0 && rect.bottom() <= list->height())
            continue;
        const qreal furthest = std::max<qreal>(0, Property(list, "contentHeight").toReal() - list->height());
        // The rectangle is relative to the visible part of the list, so the distance already
        // scrolled is added back. In an unscrolled list 800 high with 2000 of content, an item
        // centred at 1900 asks for 1500 and is held to 1200, the furthest the list can go.
        const qreal centred = Property(list, "contentY").toReal() + rect.center().y() - list->height() / 2;
        SetProperty(list, "contentY", std::clamp<qreal>(centred, 0, furthest));
    }
}

} // namespace

void Harness::UseOffscreenPlatform()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // Qt warns when there is no desktop login to provide a runtime folder.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Static, so the folder lasts until the program ends, as the variable goes on naming it.
        static const QTemporaryDir runtimeDir;
        qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    }
}

Harness::Harness(Options options) : _options(std::move(options))
{
    // Settled once, before the first start, so that a restart finds the same folder.
    if (_options.dataDir.isEmpty())
        _options.dataDir = _temporaryDir.path();
    _recording.hasNetwork = _options.hasNetwork;
    _recording.notificationPermission = _options.notificationPermission;
    Start();
}

// Members are destroyed in reverse order, so the app goes first, while the recording it writes to
// and its temporary folder still exist.
Harness::~Harness() = default;

void Harness::Start()
{
    // Calendar time is the start time plus what was stepped plus what was skipped. After 60
    // stepped frames and a suspension of 10 s it reads 11 s past the start.
    const auto calendar = [this] {
        return _options.now.addMSecs(std::llround((time() + _secondsAway) * 1000));
    };
    auto web = std::make_unique<WatchedWebClient>(_recording);
    // The platform takes over the client, and the app the platform, so this pointer is good only
    // as long as the app lives.
    _web = web.get();
    _web->SetServer(_options.server);
    std::unique_ptr<Platform> platform = MakeRecordingPlatform(_recording);
    platform->web = std::move(web);
    _app = std::make_unique<App>(std::move(platform),
                                 Engine::Options{_options.dataDir, _options.seed++, calendar});
    window()->resize(_options.size);
    window()->show();
    window()->requestActivate();
    if (!QTest::qWaitForWindowActive(window()))
        throw HarnessError("The window did not open");
    _app->StartMainScene();
}

void Harness::Restart(double secondsLater)
{
    // The old app has to be gone before Start builds the next: assigning over it would destroy it
    // only after the new one was made.
    _app.reset();
    _secondsAway += secondsLater;
    Start();
}

void Harness::UseServer(const QString& url, std::chrono::seconds replyTimeout)
{
    _options.replyTimeout = replyTimeout;
    _options.server = url;
    _web->SetServer(_options.server);
}

// Replies are taken in before the clock moves, so their handlers log at the old time. What the
// engine does in the step is stamped with the time at the frame's end: about 0.0167 in the first
// frame.
void Harness::StepFrame()
{
    _web->AwaitReplies(_options.replyTimeout);
    ++_frames;
    _recording.now = reportedTime();
    _app->engine().Step(FRAME);
}

void Harness::Step(double seconds)
{
    // Waits even when there are no frames to step, so Step(0) takes in replies without moving the
    // clock.
    _web->AwaitReplies(_options.replyTimeout);
    for (qint64 frame = FramesIn(seconds); frame > 0; --frame)
        StepFrame();
}

void Harness::StepUntil(const std::function<bool()>& condition, double timeout)
{
    // The condition is tried before the first frame and again after the last, so a timeout of 0
    // still gives it one chance.
    for (qint64 framesLeft = FramesIn(timeout); !condition(); --framesLeft) {
        if (framesLeft == 0)
            throw HarnessError(QStringLiteral("Still waiting on %1 after %2 s").arg(viewName()).arg(timeout));
        StepFrame();
    }
}

void Harness::Settle()
{
    qint64 unlockedFrames = 0;
    StepUntil(
        [&] {
            // Any locked check starts the count afresh. The first check comes before a frame is
            // stepped, so more than 30 unlocked checks in a row means 30 whole frames between the
            // first and the last.
            unlockedFrames = locked() ? 0 : unlockedFrames + 1;
            return unlockedFrames > FramesIn(SETTLED_AFTER);
        },
        SETTLE_TIMEOUT);
}

// The engine gets the whole absence as one long step while in the background. The frame count
// stays as it is, so time() does not move and the calendar catches up through _secondsAway, which
// is raised first so that the step already sees the later date.
void Harness::Suspend(double seconds)
{
    Engine& engine = _app->engine();
    engine.setInBackground(true);
    _secondsAway += seconds;
    engine.Step(seconds);
    engine.setInBackground(false);
}

void Harness::Tap(QQuickItem* item)
{
    if (!IsShown(item))
        throw HarnessError(item->objectName() + " is not to be seen");
    // Scrolling measures the item, so the layout has to be current first. CentreOf lays out again,
    // because scrolling has moved the item.
    LayOut();
    ScrollIntoView(item);
    TapAt(CentreOf(item));
}

// Needs at least one pixel; with just one it is a press and a release without a move. A stroke of
// 20 pixels becomes 5 moves. A repeated pixel still sends one move, and strokes beyond 4000 pixels
// take longer steps to stay at 1000 moves.
void Harness::Drag(const QList<QPoint>& pixels)
{
    Press(pixels.first());
    for (qsizetype i = 1; i < pixels.size(); ++i) {
        const QLineF stroke(pixels[i - 1], pixels[i]);
        const int steps = std::clamp(static_cast<int>(stroke.length() / DRAG_STEP_PIXELS), 1, 1000);
        for (int step = 1; step <= steps; ++step)
            MoveTo(stroke.pointAt(static_cast<qreal>(step) / steps).toPoint());
    }
    Release(pixels.last());
}

void Harness::Press(QPoint pixel)
{
    LayOut();
    SendMouseEvent(QEvent::MouseButtonPress, pixel);
}

void Harness::MoveTo(QPoint pixel)
{
    SendMouseEvent(QEvent::MouseMove, pixel);
}

void Harness::Release(QPoint pixel)
{
    SendMouseEvent(QEvent::MouseButtonRelease, pixel);
}

// Sent straight to the window: going through the event loop would draw a frame for every event.
void Harness::SendMouseEvent(QEvent::Type type, QPoint pixel)
{
    // Qt tells the button that changed apart from those still down: a move changes none but holds
    // the left one, and a release changes it and holds none.
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pixel, pixel, window()->mapToGlobal(pixel), changed, held, Qt::NoModifier);
    // Slow strokes, so that a list stops where it is let go instead of flinging on in real time.
    _eventTime += 1000;
    // In milliseconds, so a move of 4 pixels takes a whole second.
    event.setTimestamp(_eventTime);
    QGuiApplication::sendEvent(window(), &event);
}

// Goes by code points, so a character that takes two UTF-16 units is sent as one key click. The
// key code comes from the capital, as Qt's letter keys do, while the text keeps its own case; no
// Shift is sent.
void Harness::Type(const QString& text)
{
    for (const char32_t character : text.toUcs4()) {
        const auto key = static_cast<Qt::Key>(QChar::toUpper(character));
        QTest::sendKeyEvent(QTest::Click, window(), key, QString::fromUcs4(&character, 1), Qt::NoModifier);
    }
}

void Harness::Key(Qt::Key key)
{
    QTest::keyClick(window(), key);
}

void Harness::Show(const QString& viewName)
{
    ViewsManager& views = ViewsManager::Instance();
    if (!views.viewNames().contains(viewName))
        throw HarnessError("There is no screen " + viewName);

    const GamesManager& games = GamesManager::Instance();
    // The game has to be selected before its screen is shown. Screens that start with "Groceries"
    // share one game; other game screens are named by the game's id and a suffix. A screen that
    // belongs to no game keeps the current selection, or gets Memory if there is none.
    if (views.GetViewByName(viewName)->inherits("zintari::GameView"))
        SelectGame(viewName.startsWith(QLatin1String("Groceries"))
                       ? QLatin1String("Groceries")
                       : viewName.chopped(View::GAME_VIEW_SUFFIX.size()));
    else if (viewName == "Groceries1EndView")
        SelectGame(QLatin1String("Groceries"));
    else if (!games.selectedGame())
        SelectGame(QLatin1String("Memory"));

    GroceriesManager& groceries = GroceriesManager::Instance();
    if (viewName == "Groceries2View" && !groceries.HasScheduledGame()) {
        groceries.PrepareNewGame();
        groceries.ScheduleGame();
    }

    // No frame is stepped in this loop, so it relies on Close taking a popup off the top at once.
    while (Popup* popup = PopupsManager::Instance().topmostPopup())
        popup->Close();
    views.SetBackViewForView(viewName, View::MAIN_MENU_VIEW);
    views.ShowView(viewName);
}

void Harness::SelectGame(const QString& gameId)
{
    // Static, so that the address handed to the manager stays good after this call.
    static const Game unique(UNIQUE_GAME);
    GamesManager& games = GamesManager::Instance();
    const Game* game = gameId == unique.id() ? &unique : games.gamesByID().value(gameId);
    if (!game)
        throw HarnessError("There is no game " + gameId);
    games.setSelectedGame(game);
}

QQuickItem* Harness::top() const
{
    if (Popup* popup = PopupsManager::Instance().topmostPopup())
        return popup;
    return ViewsManager::Instance().currentView();
}

bool Harness::Shows(const QString& path) const
{
    // An absent item gives false here, where Find would throw.
    const QQuickItem* item = top() ? TryFindChild(top(), path) : nullptr;
    return item && IsShown(item);
}

bool Harness::ShowsSpinner() const
{
    // Looked up from the root, not from top(), so it is found whatever screen or popup is
    // uppermost.
    return IsShown(FindChild(_app->engine().root(), "Canvas/LoadingOverlay/Spinner"));
}

QPoint Harness::CentreOf(const QQuickItem* item) const
{
    LayOut();
    return WindowRect(item).center().toPoint();
}

QJsonArray Harness::Tree() const
{
    LayOut();
    return top() ? DescribeTree(top()) : QJsonArray();
}

QImage Harness::Screenshot() const
{
    return window()->grabWindow();
}

QString Harness::viewName() const
{
    const View* view = ViewsManager::Instance().currentView();
    return view ? view->objectName() : QString();
}

QString Harness::popupName() const
{
    const Popup* popup = PopupsManager::Instance().topmostPopup();
    return popup ? popup->objectName() : QString();
}

bool Harness::locked() const
{
    return ViewsManager::Instance().inputLocked();
}

QQuickWindow* Harness::window() const
{
    return &_app->engine().window();
}

QQuickItem* Harness::RequireTop() const
{
    if (!top())
        throw HarnessError("No screen is shown yet");
    return top();
}

// What drawing a frame would have done.
void Harness::LayOut() const
{
    EnsureLaidOut(_app->engine().root());
}

} // namespace zintari
