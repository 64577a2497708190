/*
 * Prints each figure as a line of aligned columns; both bounds go through Judge, which adds the
 * verdict and keeps a miss for allMet.
 */
#include "Report.h"

#include <iostream>

namespace zintari::bench {

namespace {

void PrintLine(const QString& line)
{
    // Trimming drops the padding that FigureText leaves after a short or empty unit.
    std::cout << line.trimmed().toStdString() << std::endl;
}

QString FigureText(const QString& name, double figure, const QString& unit)
{
    // Negative widths align to the left, positive ones to the right.
    return QStringLiteral("%1 %2 %3").arg(name, -66).arg(figure, 9, 'f', 2).arg(unit, -6);
}

} // namespace

void Report::Heading(const QString& title)
{
    PrintLine("== " + title);
}

void Report::Note(const QString& name, double figure, const QString& unit)
{
    PrintLine(FigureText(name, figure, unit));
}

void Report::AtMost(const QString& name, double figure, double target, const QString& unit)
{
    // A figure that is not a number fails either comparison and counts as missed.
    Judge(FigureText(name, figure, unit), "at most", target, figure <= target);
}

void Report::AtLeast(const QString& name, double figure, double target, const QString& unit)
{
    Judge(FigureText(name, figure, unit), "at least", target, figure >= target);
}

void Report::Judge(const QString& figureText, const char* bound, double target, bool met)
{
    PrintLine(QStringLiteral("%1 %2 %3: %4")
                  .arg(figureText, bound, QString::number(target, 'g', 3), met ? "met" : "MISSED"));
    // Once false it stays false, whatever later figures do.
    _allMet &= met;
}

} // namespace zintari::bench
