/*
 * Draws true two-number equations with a wrong twin for each number, and checks whether five
 * chosen values form a true one. Each generator draws the numbers that fix the equation and
 * computes the remaining one, so it is true by construction. The small functions that draw are
 * passed on as values, so that a twin can come from the same range as its number. IsTrue knows
 * nothing of the generated equation and accepts any that holds.
 */
#include "games/math/mathtiles/MathTilesEquation.h"

#include "engine/Random.h"

namespace zintari {

namespace {

using Bounds = MathTilesEquation::Bounds;
using Number = MathTilesEquation::Number;

constexpr QChar PLUS = u'+';
constexpr QChar MINUS = u'-';
constexpr QChar TIMES = u'×';
constexpr QChar DIVIDED_BY = u'÷';
constexpr int MIN_NUMBER = 2;

auto Range(int from, int to)
{
    return [from, to] { return RandomInt(from, to); };
}

auto Product(auto drawLeft, auto drawRight)
{
    // The left factor is drawn in its own statement, because C++ does not fix which operand of a
    // multiplication is evaluated first. The draws are captured by value, as the lambda outlives
    // this call.
    return [=] {
        const int left = drawLeft();
        return left * drawRight();
    };
}

// Every range holds at least two values, so this ends.
Number WithTwin(int value, auto draw)
{
    // The twin must differ, or a tile would offer the same number twice. If the draw gives only 2
    // and 3, the twin of a 2 is always 3.
    int twin = draw();
    while (twin == value)
        twin = draw();
    return {value, twin};
}

// The wrong twins are drawn after the equation, c's or b's first, as each generator lists them.
MathTilesEquation GenerateForAddition(const Bounds& bounds)
{
    const auto term = Range(MIN_NUMBER, bounds.maxSmall);
    const int b = term();
    const int a = term();
    const Number withTwinC = WithTwin(a + b, Range(MIN_NUMBER, bounds.maxLarge));
    const Number withTwinA = WithTwin(a, term);
    return {withTwinA, PLUS, WithTwin(b, term), withTwinC};
}

MathTilesEquation GenerateForSubtraction(const Bounds& bounds)
{
    const auto difference = Range(MIN_NUMBER, bounds.maxLarge);
    const auto term = Range(MIN_NUMBER, bounds.maxSmall);
    const int c = difference();
    const int b = term();
    const Number withTwinC = WithTwin(c, difference);
    // The first number is computed from the other two, so the difference cannot fall below 2: c =
    // 15 and b = 8 give 23 - 8 = 15.
    const Number withTwinA = WithTwin(c + b, term);
    return {withTwinA, MINUS, WithTwin(b, term), withTwinC};
}

// The twin of a product is a product too, or it would be easy to rule out.
MathTilesEquation GenerateForMultiplication(const Bounds& bounds)
{
    const auto tiny = Range(MIN_NUMBER, bounds.maxTiny);
    const int b = tiny();
    // The range depends on b, to keep a * b below maxLarge: with 40 and b = 3, a is at most 12 and
    // the product at most 36. The twin product draws a new second factor and may go past that
    // bound.
    const auto factor = Range(2 * MIN_NUMBER, bounds.maxLarge / b);
    const int a = factor();
    const Number withTwinB = WithTwin(b, tiny);
    const Number withTwinA = WithTwin(a, factor);
    return {withTwinA, TIMES, withTwinB, WithTwin(a * b, Product(factor, tiny))};
}

MathTilesEquation GenerateForDivision(const Bounds& bounds)
{
    const auto tiny = Range(MIN_NUMBER, bounds.maxTiny);
    const int b = tiny();
    const auto quotient = Range(MIN_NUMBER, bounds.maxLarge / b);
    const int c = quotient();
    const Number withTwinB = WithTwin(b, tiny);
    const Number withTwinC = WithTwin(c, quotient);
    // The dividend is computed as b * c, so the division leaves no remainder: b = 3 and c = 8 give
    // 24 ÷ 3 = 8.
    return {WithTwin(b * c, Product(tiny, quotient)), DIVIDED_BY, withTwinB, withTwinC};
}

bool Holds(int a, const QString& operation, int b, int c)
{
    // An operation that is none of the four signs, such as a second "=", falls through to the last
    // line and gives false.
    if (operation == PLUS)
        return a + b == c;
    if (operation == MINUS)
        return a - b == c;
    if (operation == TIMES)
        return a * b == c;
    // Multiplied out, so that a division with a remainder does not pass.
    return operation == DIVIDED_BY && a == b * c;
}

} // namespace

MathTilesEquation MathTilesEquation::Generate(int operatorsAmount, const Bounds& bounds)
{
    constexpr std::array GENERATORS{GenerateForAddition, GenerateForSubtraction, GenerateForMultiplication,
                                    GenerateForDivision};
    // An amount of 2 allows only + and -. More than 4 could draw an index past the array, for
    // which at() throws.
    return GENERATORS.at(RandomInt(0, operatorsAmount))(bounds);
}

bool MathTilesEquation::IsTrue(const QStringList& values)
{
    const int left = values.at(0).toInt();
    const int middle = values.at(2).toInt();
    const int right = values.at(4).toInt();
    // With "=" in front, as in 19 = 12 + 7, the result is the left value, so the arguments move
    // round to keep it last.
    if (values.at(1) == EQUALS)
        return Holds(middle, values.at(3), right, left);
    return values.at(3) == EQUALS && Holds(left, values.at(1), middle, right);
}

std::array<QChar, 2> MathTilesEquation::operatorPair() const
{
    // The operation itself may be either one of the returned pair.
    if (operation == PLUS || operation == MINUS)
        return {PLUS, MINUS};
    return {TIMES, DIVIDED_BY};
}

} // namespace zintari
