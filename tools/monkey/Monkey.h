#pragma once

#include "Watchdog.h"
#include "support/harness/ServerProcess.h"

namespace zintari {

/// Plays the real app against the real server at random. It is calm for a while, and then gets through
/// games and daily tests, and wild for a while, and then interrupts everything at any frame.
class Monkey
{
public:
    /// With `trace` it prints each thing that it does.
    Monkey(quint32 seed, bool trace);

    /// Throws HarnessError at the first fault.
    void Play(double seconds);

    Harness& app() { return _app; }
    const Watchdog& watchdog() const { return _watchdog; }

private:
    void Act();
    void Disturb();
    void TapSomething();
    void FillInRegistration();
    void Restart();
    void TroubleTheServer();
    void Wait(int frames);

    bool OneIn(int count) { return _random.bounded(count) == 0; }
    template <class List>
    auto AnyOf(const List& list)
    {
        return list[_random.bounded(static_cast<int>(std::size(list)))];
    }
    QPoint AnyPixel();
    void Trace(const QString& action) const;

    QRandomGenerator _random;
    bool _trace;
    bool _wild = false;
    double _moodEnds = 0;
    std::optional<double> _serverReturns;
    int _accounts = 0;
    QSize _windowSize;
    ServerProcess _server;
    Harness _app;
    Watchdog _watchdog{_app};
};

} // namespace zintari
