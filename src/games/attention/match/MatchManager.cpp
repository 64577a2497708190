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
constexpr int FALSE_ANSWERS = 3;
constexpr int MIN_ANSWER_CHANGES = 2;
constexpr int MAX_ANSWER_CHANGES = 5;
constexpr int SCORE_FOR_CORRECT_ANSWER = 100;
constexpr float BONUS_TIME_MULTIPLIER = 10;

Pattern WithRandomCellsInverted(Pattern pattern, int amount)
{
    for (const int cell : ShuffledIndices(static_cast<int>(pattern.size())).first(amount))
        pattern[cell] = !pattern[cell];
    return pattern;
}

// The right answer is the two patterns laid over each other; a false one differs from it in a few cells.
Pattern GenerateAnswer(Pattern first, const Pattern& second, bool right)
{
    std::ranges::transform(first, second, first.begin(), std::logical_or{});
    return right ? first
                 : WithRandomCellsInverted(first, RandomIntInclusive(MIN_ANSWER_CHANGES, MAX_ANSWER_CHANGES));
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
    const Pattern unlit(_level.gridSize, false);
    const Pattern first = WithRandomCellsInverted(unlit, _level.filledTilesAmount);
    Pattern second = first;
    while (second == first)
        second = WithRandomCellsInverted(unlit, _level.filledTilesAmount);

    QList<Pattern> options{GenerateAnswer(first, second, true)};
    for (int i = 0; i < FALSE_ANSWERS; ++i)
        options.append(GenerateAnswer(first, second, false));
    return QList<Pattern>{first, second} + Shuffled(options);
}

} // namespace zintari
