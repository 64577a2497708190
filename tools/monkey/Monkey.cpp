/*
 * Plays the app through the harness with random input until the asked game time has passed. Play
 * switches between calm and wild moods; in each turn Act makes one move and Wait lets some frames
 * go by. The mood decides how often play is disturbed and which items are likely to be tapped. All
 * choices come from one seeded generator, so adding, dropping or reordering a draw changes
 * everything that follows for a given seed. The watchdog checks after each move and each waited
 * frame, and what it throws ends the run.
 */
#include "Monkey.h"

#include <QImage>

#include <iostream>

namespace zintari {

namespace {

constexpr int HOUR = 3600;
constexpr QSize WINDOW_SIZES[] = {{540, 720}, {540, 960}, {540, 1170}, {900, 700}};
constexpr const char* THINGS_TO_TYPE[] = {"a",    "aap",     "1950",     "-1", "99999999999", " ", "Kaas",
                                          "melk", "é%_&+\"", "<b>x</b>", "😀"};
constexpr double TIMES_AWAY[] = {0.5, 30, 301, 5 * HOUR, 24 * HOUR};

// A calm monkey keeps going forward, or it would never see the end of a daily test.
int CalmWeightOf(const QString& name)
{
    static const QStringList waysOut{
        "PauseButton",      "MainMenuButton",         "DifferentGameButton", "InstructionsButton",
        "PrevButton",       "RestartButton",          "GuestButton",         "SettingsButton",
        "StatisticsButton", "FriendsManagementButton"};
    static const QStringList waysOn{"StartButton",     "ContinueButton", "NextButton", "CloseButton",
                                    "DailyTestButton", "PracticeButton", "EmailButton"};
    return waysOut.contains(name) ? 2 : waysOn.contains(name) ? 150 : 20;
}

} // namespace

// Members are made in the order of the header, which matters here: the generator is seeded before
// it picks the window size, and the server exists before the app is given its address. The
// watchdog comes last, as it attaches to the app at once.
Monkey::Monkey(quint32 seed, bool trace)
    : _random(seed), _trace(trace), _windowSize(AnyOf(WINDOW_SIZES)),
      _app({.seed = seed, .size = _windowSize, .server = _server.url()})
{}

void Monkey::Play(double seconds)
{
    while (_app.time() < seconds) {
        // The end starts at 0, so the first turn picks a mood. A wild one lasts 30 to 199 seconds
        // and a calm one 200 to 899; the same mood can follow itself.
        if (_app.time() >= _moodEnds) {
            _wild = OneIn(2);
            _moodEnds = _app.time() + (_wild ? _random.bounded(30, 200) : _random.bounded(200, 900));
        }
        if (_serverReturns && _app.time() >= *_serverReturns) {
            Trace("server returns");
            _serverReturns.reset();
            _server.Recover();
        }
        Act();
        _watchdog.Check();
        // One turn in three waits 3 frames at most, so that input also lands in the middle of
        // things; the others wait up to 59.
        Wait(OneIn(3) ? _random.bounded(4) : _random.bounded(60));
    }
}

void Monkey::Act()
{
    // Clears the flag while reading it, so that one quit leads to one restart.
    if (std::exchange(_app.recording().quit, false))
        Restart();
    else if (OneIn(_wild ? 4 : 150))
        Disturb();
    else if (_app.viewName() == "EmailRegisterView" && _app.TakesTaps("CenterPanel/RegisterButton") &&
             OneIn(3))
        FillInRegistration();
    else
        TapSomething();
}

void Monkey::Disturb()
{
    // Out of 100: back 30, tap 15, drag 15, key 20, draw 8, suspend 7, restart 3 and server
    // trouble 2.
    const int choice = _random.bounded(100);
    if (choice < 30) {
        Trace("back");
        _app.Back();
    } else if (choice < 45) {
        Trace("tap anywhere");
        _app.TapAt(AnyPixel());
    } else if (choice < 60) {
        Trace("drag");
        // Time passes while the finger is down.
        _app.Press(AnyPixel());
        QPoint pixel;
        // Makes 1 to 5 strokes, never 0, so pixel is set by the time the finger lifts there.
        for (int stroke = _random.bounded(1, 6); stroke > 0; --stroke) {
            _app.MoveTo(pixel = AnyPixel());
            Wait(_random.bounded(40));
        }
        _app.Release(pixel);
    } else if (choice < 80) {
        Trace("key");
        _app.Key(AnyOf(std::array{Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Backspace}));
    } else if (choice < 88) {
        Trace("draw");
        _app.Screenshot();
    } else if (choice < 95) {
        Trace("suspend");
        _app.Suspend(AnyOf(TIMES_AWAY));
    } else if (choice < 98) {
        Restart();
    } else {
        TroubleTheServer();
    }
}

void Monkey::TapSomething()
{
    ItemList candidates;
    // Each item is listed as often as its weight, which makes an even pick a weighted one. A calm
    // monkey that sees only StartButton and PauseButton picks them 150 to 2, a wild one 1 to 1.
    for (QQuickItem* item : _app.top() ? TappableItems(_app.top()) : ItemList())
        candidates += ItemList(_wild ? 1 : CalmWeightOf(item->objectName()), item);
    if (candidates.isEmpty())
        return;
    QQuickItem* item = AnyOf(candidates);
    // While a game deals or shows its feedback, the pause button is all that there is to tap.
    if (item->objectName() == "PauseButton" && !OneIn(_wild ? 10 : 400))
        return;

    Trace("tap " + item->objectName());
    // Asked before the tap, which may take the item away along with its screen.
    const bool isField = item->inherits("QQuickTextInput");
    _app.Tap(item);
    if (isField) {
        _app.Type(AnyOf(THINGS_TO_TYPE));
        if (OneIn(2))
            _app.Key(Qt::Key_Return);
    }
}

void Monkey::FillInRegistration()
{
    Trace("register");
    // The count runs on through restarts, so no name is used twice in a run: aap1, then aap2.
    const QString name = "aap" + QString::number(++_accounts);
    SetText(_app.Find("CenterPanel/UsernameField"), name);
    SetText(_app.Find("CenterPanel/EmailField"), name + "@example.org");
    SetText(_app.Find("CenterPanel/PasswordField"), "bananenschil");
    SetText(_app.Find("CenterPanel/RepeatPasswordField"), "bananenschil");
    _app.Tap("CenterPanel/RegisterButton");
}

void Monkey::Restart()
{
    Trace("restart");
    _app.Restart(AnyOf(TIMES_AWAY));
    _watchdog.Attach();
}

void Monkey::TroubleTheServer()
{
    // One trouble at a time, or a second would move the moment at which the server returns.
    if (_serverReturns)
        return;
    _serverReturns = _app.time() + _random.bounded(2, 40);
    if (OneIn(2)) {
        Trace("server goes down");
        _server.Kill();
    } else {
        Trace("server hangs");
        _server.Freeze();
    }
}

void Monkey::Wait(int frames)
{
    for (; frames > 0; --frames) {
        _app.Step(Harness::FRAME);
        _watchdog.Check();
    }
}

QPoint Monkey::AnyPixel()
{
    const int x = _random.bounded(_windowSize.width());
    return {x, _random.bounded(_windowSize.height())};
}

void Monkey::Trace(const QString& action) const
{
    if (_trace)
        std::cout << _app.time() << ' '
                  << qPrintable(_app.viewName() + ' ' + _app.popupName() + ": " + action) << std::endl;
}

} // namespace zintari
