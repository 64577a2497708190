#include "games/attention/match/MatchManager.h"

#include "engine/Random.h"

namespace zintari {

namespace {

using Pattern = MatchManager::Pattern;

constexpr LevelTable<MatchManager::Level> LEVELS{{
    {.gridSize = 9, .filledTilesAmount = 4, .bonusTime = 8, .difficultyMultiplier = 1},
    {.gridSize = 16, .filledTilesAmount = 7, .bonusTime = 9, .difficultyMultiplier = 1.5F},
    {.gridSize = 25, .filledTilesAmount = 12, .bonusTime = 12, .difficultyMultiplier = 2},
}};
constexpr int QUESTION_TYPES_AMOUNT = 1;
constexpr int FALSE_ANSWERS = 3;
constexpr int MIN_ANSWER_CHANGES = 2;
constexpr int MAX_ANSWER_CHANGES = 5;
constexpr int SCORE_FOR_CORRECT_ANSWER = 100;
constexpr float BONUS_TIME_MULTIPLIER = 10;

// Different cells in the order drawn.
QList<int> DrawCells(int gridSize, int amount)
{
    QList<int> cells;
    while (cells.size() < amount)
        cells.append(RandomIntWhere(0, gridSize, [&cells](int cell) { return !cells.contains(cell); }));
    return cells;
}

Pattern WithCellsInverted(Pattern pattern, const QList<int>& cells)
{
    for (const int cell : cells)
        pattern[cell] = !pattern[cell];
    return pattern;
}

// The right answer is the two patterns laid over each other; a false one differs from it in a few cells.
Pattern GenerateAnswer(Pattern first, const Pattern& second, bool right)
{
    std::ranges::transform(first, second, first.begin(), std::logical_or{});
    if (right)
        return first;
    const int changes = RandomIntInclusive(MIN_ANSWER_CHANGES, MAX_ANSWER_CHANGES);
    return WithCellsInverted(first, DrawCells(static_cast<int>(first.size()), changes));
}

} // namespace

void MatchManager::PrepareNewGame()
{
    _level = SelectedLevel(LEVELS);
    BeginGame(DEFAULT_QUESTIONS_AMOUNT, _level.bonusTime, _level.difficultyMultiplier, BONUS_TIME_MULTIPLIER);
    _grids.clear();
    while (_grids.size() < questionsAmount())
        _grids.append(GenerateQuestion());
}

bool MatchManager::CheckAnswer(const Pattern& answer)
{
    const bool correct = answer == GenerateAnswer(GetCurrentQuestionGrid(0), GetCurrentQuestionGrid(1), true);
    StopTime(correct);
    if (correct)
        AddCorrectAnswer(SCORE_FOR_CORRECT_ANSWER);
    return correct;
}

QList<Pattern> MatchManager::GenerateQuestion() const
{
    // Laying two patterns over each other is the only kind of question there is, but it is still drawn.
    RandomInt(0, QUESTION_TYPES_AMOUNT);
    const Pattern unlit(_level.gridSize, false);
    const Pattern first = WithCellsInverted(unlit, DrawCells(_level.gridSize, _level.filledTilesAmount));
    Pattern second = first;
    while (second == first)
        second = WithCellsInverted(unlit, DrawCells(_level.gridSize, _level.filledTilesAmount));

    QList<Pattern> options{GenerateAnswer(first, second, true)};
    // Two false answers alike would tell the player that both are wrong.
    while (options.size() < 1 + FALSE_ANSWERS) {
        const Pattern falseAnswer = GenerateAnswer(first, second, false);
        if (!options.contains(falseAnswer))
            options.append(falseAnswer);
    }
    return QList<Pattern>{first, second} + Shuffled(options);
}

} // namespace zintari
