#include "games/math/mathtiles/MathTilesManager.h"

#include "engine/Random.h"
#include "framework/audio/AudioManager.h"

namespace zintari {

namespace {

using Tile = MathTilesManager::Tile;

// clang-format off
constexpr LevelTable<MathTilesManager::Level> LEVELS{{
    {.bonusTime = 9, .bounds = {.maxLarge = 40, .maxSmall = 20, .maxTiny = 4},
     .equationVariationAmount = 2, .difficultyMultiplier = 1, .prefilledTilesAmount = 2},
    {.bonusTime = 11, .bounds = {.maxLarge = 100, .maxSmall = 50, .maxTiny = 4},
     .equationVariationAmount = 4, .difficultyMultiplier = 1.5F, .prefilledTilesAmount = 1},
    {.bonusTime = 13, .bounds = {.maxLarge = 150, .maxSmall = 75, .maxTiny = 6},
     .equationVariationAmount = 4, .difficultyMultiplier = 2, .prefilledTilesAmount = 0},
}};
// clang-format on
constexpr int SCORE_FOR_CORRECT_ANSWER = 100;
constexpr float BONUS_TIME_MULTIPLIER = 8;

Tile Offer(const QString& solution, const QString& other)
{
    return RandomCoin() ? Tile{solution, other, solution} : Tile{other, solution, solution};
}

Tile Offer(MathTilesEquation::Number number)
{
    return Offer(QString::number(number.value), QString::number(number.wrongTwin));
}

// Both tiles for signs offer "=" and an operator, so that neither gives away where the "=" goes. The operator
// beside "=" is one of the pair that the equation's operator belongs to: half of the time that one itself.
Tile OfferEquals(const MathTilesEquation& equation)
{
    const QString equals = MathTilesEquation::EQUALS;
    const bool equalsAbove = RandomCoin();
    const QString other = equation.operatorPair().at(RandomCoin() ? 0 : 1);
    return equalsAbove ? Tile{equals, other, equals} : Tile{other, equals, equals};
}

// Either a op b = c or c = a op b, each tile's choice drawn as it is filled, from left to right.
MathTilesManager::Tiles LayOut(const MathTilesEquation& equation)
{
    const QString equals = MathTilesEquation::EQUALS;
    if (RandomCoin()) {
        return {Offer(equation.a), Offer(equation.operation, equals), Offer(equation.b),
                OfferEquals(equation), Offer(equation.c)};
    }
    return {Offer(equation.c), OfferEquals(equation), Offer(equation.a), Offer(equation.operation, equals),
            Offer(equation.b)};
}

} // namespace

void MathTilesManager::PrepareNewGame()
{
    _level = SelectedLevel(LEVELS);
    BeginGame(DEFAULT_QUESTIONS_AMOUNT, _level.bonusTime, _level.difficultyMultiplier, BONUS_TIME_MULTIPLIER);
}

void MathTilesManager::GenerateRandomEquation()
{
    _tiles = LayOut(MathTilesEquation::Generate(_level.equationVariationAmount, _level.bounds));
    // Only the number tiles are given away; only a repeat of the pick just before is drawn again, which with
    // two picks at most keeps them apart.
    constexpr std::array NUMBER_TILES{0, 2, 4};
    int previous = -1;
    for (int pick = 0; pick < _level.prefilledTilesAmount; ++pick) {
        const int drawn =
            RandomIntWhere(0, std::ssize(NUMBER_TILES), [previous](int tile) { return tile != previous; });
        _tiles.at(NUMBER_TILES.at(drawn)).isPrefilled = true;
        previous = drawn;
    }
}

bool MathTilesManager::AnsweredCorrectly(const QStringList& values)
{
    const bool correct = MathTilesEquation::IsTrue(values);
    if (correct)
        AddCorrectAnswer(SCORE_FOR_CORRECT_ANSWER);
    PlayVerdictSound(correct);
    return correct;
}

QString MathTilesManager::solutionString() const
{
    QString solution;
    for (const Tile& tile : _tiles)
        solution += tile.solution;
    return solution;
}

} // namespace zintari
