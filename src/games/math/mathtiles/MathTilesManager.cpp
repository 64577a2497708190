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

// Both tiles for signs offer "=" and an operator, so that neither gives away where the "=" goes.
MathTilesManager::Tiles LayOut(const MathTilesEquation& equation)
{
    const QChar equals = MathTilesEquation::EQUALS;
    const Tile a = Offer(equation.a);
    const Tile b = Offer(equation.b);
    const Tile c = Offer(equation.c);
    const Tile operation = Offer(equation.operation, equals);
    const Tile equality = Offer(equals, RandomElement(equation.operatorPair()));
    if (RandomCoin())
        return {a, operation, b, equality, c};
    return {c, equality, a, operation, b};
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
    const QList<int> numberTiles{0, 2, 4};
    for (const int index : DrawDistinct(numberTiles, _level.prefilledTilesAmount))
        _tiles.at(index).isPrefilled = true;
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
