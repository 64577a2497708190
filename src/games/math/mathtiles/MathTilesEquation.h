#pragma once

#include <QStringList>

#include <array>

namespace zintari {

/// A true equation `a operation b = c`, with a wrong twin for each of its numbers.
struct MathTilesEquation
{
    static constexpr QChar EQUALS = u'=';

    /// Upper bounds of the draws, themselves never drawn.
    struct Bounds
    {
        int maxLarge;
        int maxSmall;
        int maxTiny;
    };

    struct Number
    {
        int value;
        int wrongTwin;
    };

    /// With one of the first `operatorsAmount` of +, -, × and ÷.
    static MathTilesEquation Generate(int operatorsAmount, const Bounds& bounds);
    /// Whether five values (number, sign, number, sign, number) read as a true equation.
    static bool IsTrue(const QStringList& values);

    /// + and -, or × and ÷: the pair that `operation` is one of.
    std::array<QChar, 2> operatorPair() const;

    Number a;
    QChar operation;
    Number b;
    Number c;
};

} // namespace zintari
