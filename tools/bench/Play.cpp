// What is measured while games are played on the harness's stepped clock.

#include "Gauges.h"
#include "Launch.h"
#include "Sections.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "support/harness/Harness.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <malloc.h>

namespace zintari::bench {

namespace {

// Play is counted in steps of the harness's clock, so PlayScreen taps on steps 15, 30, 45 and so
// on.
constexpr int FRAMES_PER_TAP = 15;
constexpr int FRAMES_PER_VISIT = 90;
// A single screen of a game that still shows after 108,000 steps counts as stuck, and PlayScreen
// throws.
constexpr int MAX_FRAMES_PER_GAME = 30 * 60 * 60;

struct Timings
{
    // Both clocks are read here, so the call belongs right after the work that is timed. The two
    // lists grow together and have equal sizes.
    void Add(const Stopwatch& cpuClock, const Stopwatch& wallClock)
    {
        cpu.append(cpuClock.elapsed());
        wall.append(wallClock.elapsed());
    }

    QList<double> cpu;
    QList<double> wall;
};

/// Walks to games and plays them at the highest level by tapping at random, and times what is drawn.
class Player
{
public:
    explicit Player(int framesPerDrawing) : _framesPerDrawing(framesPerDrawing)
    {
        // Frame clears the flag before each step, so it tells whether that very step put a picture
        // in the window.
        QObject::connect(&Engine::Current().window(), &QQuickWindow::frameSwapped, [this] { _drawn = true; });
    }

    static QStringList gameIds()
    {
        // Sorting gives every run the same order of games, on which the sequence of random taps
        // depends.
        QStringList ids = GamesManager::Instance().gamesByID().keys() << QLatin1String("Unique");
        ids.sort();
        return ids;
    }

    void Visit(const QString& viewName)
    {
        // The view is shown inside Frame, so the change itself is timed and goes to
        // _screenChanges.
        Frame([&] { _app.Show(viewName); });
        Wait();
    }

    /// From the list of games to the end screen. Gives the frames of the game itself that drew something.
    Timings Play(const QString& gameId)
    {
        Visit(View::SELECT_GAME_VIEW);
        // The game is selected first, since the difficulty is set on whichever game is selected.
        _app.SelectGame(gameId);
        GamesManager::Instance().selectedGame()->setDifficulty(Game::MAX_DIFFICULTY);
        Visit(View::GAME_START_VIEW);
        // It is in no menu, and has no instructions.
        if (gameId != QLatin1String("Unique"))
            Visit(View::GAME_INSTRUCTIONS_VIEW);
        Visit(View::COUNTDOWN_VIEW);

        Timings frames;
        // Each pass plays one phase. Clearing _frames drops what the menus, the countdown and the
        // last Wait drew, and the results are taken before the next Wait can add to them.
        while (_app.viewName() != View::GAME_END_VIEW) {
            _frames = {};
            PlayScreen(GamesManager::Instance().SelectedPhaseId() + View::GAME_VIEW_SUFFIX);
            frames.cpu += _frames.cpu;
            frames.wall += _frames.wall;
            Wait();
        }
        // What the harness writes down is not the app's memory.
        _app.recording() = {};
        return frames;
    }

    /// The first frame of each showing, by screen.
    const QMap<QString, Timings>& screenChanges() const { return _screenChanges; }

private:
    void Wait()
    {
        for (int frame = 0; frame < FRAMES_PER_VISIT; ++frame)
            Frame();
    }

    void PlayScreen(const QString& viewName)
    {
        Frame([&] { _app.Show(viewName); });
        // The loop ends when the app itself leaves the screen; nothing here does so.
        for (int frame = 1; _app.viewName() == viewName; ++frame) {
            if (frame > MAX_FRAMES_PER_GAME)
                throw HarnessError(viewName + " does not end");
            // The target and its centre are worked out before Frame starts its clocks, so the
            // search is not timed. Without a target the step passes untapped.
            if (const QQuickItem* target = frame % FRAMES_PER_TAP == 0 ? PickTarget() : nullptr)
                Frame([this, pixel = _app.CentreOf(target)] { _app.TapAt(pixel); });
            else
                Frame();
        }
    }

    const QQuickItem* PickTarget()
    {
        // The pause button is left out of the random choice. An empty list gives null, as there is
        // nothing to draw an index from.
        ItemList targets = TappableItems(_app.top());
        targets.removeIf([](const QQuickItem* item) { return item->objectName() == "PauseButton"; });
        return targets.isEmpty() ? nullptr : targets.at(_chance.bounded(targets.size()));
    }

    void Frame(const Action& input = {})
    {
        // Read before the input, so that a change made by the tap or by the step is noticed alike.
        const QString viewBefore = _app.viewName();
        _drawn = false;
        const Stopwatch wall;
        // Counts the calling thread only, so work on other threads shows in the wall time alone.
        const Stopwatch cpu(CLOCK_THREAD_CPUTIME_ID);
        if (input)
            input();
        _app.Step(Harness::FRAME);
        // No event loop runs here, so posted events are delivered by hand. Deferred deletions need
        // a call that names them, or deleted objects would pile up.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // With 1 every step asks for a drawing; with 60 only steps 60, 120 and so on do, counted
        // across games.
        if (++_frameCount % _framesPerDrawing == 0) {
            // Draws what has changed, as the window's own loop does.
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&Engine::Current().window(), &request);
        }

        // A step that changes the screen is kept out of the game's own frames, and is recorded
        // even if it drew nothing.
        if (_app.viewName() != viewBefore)
            _screenChanges[_app.viewName()].Add(cpu, wall);
        else if (_drawn)
            _frames.Add(cpu, wall);
    }

    Harness _app;
    // The fixed seed repeats the same random numbers in each run.
    QRandomGenerator _chance{1};
    int _framesPerDrawing;
    qint64 _frameCount = 0;
    bool _drawn = false;
    Timings _frames;
    QMap<QString, Timings> _screenChanges;
};

// Judged by CPU time, which other work on the machine disturbs least.
void ReportTimings(Report& report, const QString& name, const Timings& timings, double share, double target)
{
    // Only the CPU figure meets the target; the wall time is just part of the name. Of 250 frames,
    // a share of 0.99 gives ceil(247.5) = 248, the 248th lowest. Empty timings throw.
    report.AtMost(QStringLiteral("%1 (of %2; wall time %3 ms)")
                      .arg(name)
                      .arg(timings.cpu.size())
                      .arg(Percentile(timings.wall, share), 0, 'f', 1),
                  Percentile(timings.cpu, share), target, "ms");
}

} // namespace

void MeasureFrames(Report& report)
{
    Report::Heading("The 99th percentile of the frames that draw, at level 3: main thread's CPU time");
    Player player(1);
    player.Visit(View::MAIN_MENU_VIEW);
    for (const QString& gameId : Player::gameIds())
        ReportTimings(report, gameId, player.Play(gameId), 0.99, 8);

    Report::Heading("Peak memory after every game was played");
    const double peak = Megabytes(PEAK_MEMORY);
    // The window runs in a process of its own, so its memory does not add to the peak read above.
    const double emptyPeak = Launch(EMPTY_WINDOW).peakMegabytes;
    Report::Note("An empty window", emptyPeak, "MB");
    report.AtMost("The app, on top of that", peak - emptyPeak, 80, "MB");

    Report::Heading("The slowest change to each screen: main thread's CPU time");
    // Screens that no game passed through are visited now, so that they have a timing too.
    for (const QString& viewName : ViewsManager::Instance().viewNames()) {
        if (!player.screenChanges().contains(viewName))
            player.Visit(viewName);
    }
    // A share of 1 picks the last of the sorted values, which is the slowest change.
    for (const auto& [viewName, timings] : player.screenChanges().asKeyValueRange())
        ReportTimings(report, viewName, timings, 1, 50);
}

void MeasureMemoryGrowth(Report& report)
{
    Report::Heading("Resident memory over 200 games, drawn once a second");
    Player player(60);
    const QStringList gameIds = Player::gameIds();
    int played = 0;
    // The argument is a total, not an addition: after memoryAfter(20), memoryAfter(200) plays 180
    // more. The games take turns by the remainder.
    const auto memoryAfter = [&](int games) {
        for (; played < games; ++played)
            player.Play(gameIds.at(played % gameIds.size()));
        const double memory = Megabytes(RESIDENT_MEMORY);
        Report::Note(QStringLiteral("After %1 games").arg(games), memory, "MB");
        // Tells a leak from memory that the allocator merely holds on to.
        Report::Note("Of which heap in use", static_cast<double>(mallinfo2().uordblks) / (1 << 20), "MB");
        return memory;
    };
    // Growth counts from here, so what the first 20 games load once is not part of it. From 300 MB
    // to 312 MB is 4%.
    const double early = memoryAfter(20);
    report.AtMost("Growth", 100 * (memoryAfter(200) / early - 1), 5, "%");
}

} // namespace zintari::bench
