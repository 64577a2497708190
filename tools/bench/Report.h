#pragma once

#include <QString>

namespace zintari::bench {

/// Prints figures beside their targets, and remembers whether one was missed.
class Report
{
public:
    static void Heading(const QString& title);
    /// A figure that has no target of its own.
    static void Note(const QString& name, double figure, const QString& unit);
    void AtMost(const QString& name, double figure, double target, const QString& unit);
    void AtLeast(const QString& name, double figure, double target, const QString& unit);

    bool allMet() const { return _allMet; }

private:
    void Judge(const QString& figureText, const char* bound, double target, bool met);

    bool _allMet = true;
};

} // namespace zintari::bench
