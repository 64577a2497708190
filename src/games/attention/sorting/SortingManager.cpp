#include "games/attention/sorting/SortingManager.h"

#include "engine/Random.h"

namespace zintari {

namespace {

// clang-format off
constexpr LevelTable<SortingManager::Level> LEVELS{{
    {.targetIconsAmount = 1, .targetIconSubvariantsAmount = 0, .availableIconSubvariantsAmount = 1, .bonusTime = 20},
    {.targetIconsAmount = 2, .targetIconSubvariantsAmount = 1, .availableIconSubvariantsAmount = 2, .bonusTime = 28},
    {.targetIconsAmount = 3, .targetIconSubvariantsAmount = 2, .availableIconSubvariantsAmount = 2, .bonusTime = 31},
}};
// clang-format on
constexpr int AVAILABLE_ICON_VARIANTS_AMOUNT = 5;
constexpr int ICON_QUEUE_SIZE = 30;
constexpr int SCORE_FOR_CORRECT_ANSWER = 100;
constexpr float BONUS_TIME_MULTIPLIER = 3;
// A higher level pays only through its longer bonus window.
constexpr float DIFFICULTY_MULTIPLIER = 1;

} // namespace

void SortingManager::PrepareNewGame()
{
    _level = SelectedLevel(LEVELS);
    BeginGame(DEFAULT_QUESTIONS_AMOUNT, _level.bonusTime, DIFFICULTY_MULTIPLIER, BONUS_TIME_MULTIPLIER);
}

void SortingManager::GenerateQuestion()
{
    GenerateTargetIcons();
    GenerateQueueIcons();
    _queueProgress = 0;
}

bool SortingManager::CheckSorting(bool sortedLeft)
{
    const QStringList& targets = sortedLeft ? _leftTargetIconIDs : _rightTargetIconIDs;
    if (!targets.contains(_queueIconIDs.at(_queueProgress))) {
        StopTime(false);
        return false;
    }
    ++_queueProgress;
    if (queueDone()) {
        StopTime(true);
        AddCorrectAnswer(SCORE_FOR_CORRECT_ANSWER);
    }
    return true;
}

void SortingManager::GenerateTargetIcons()
{
    // The subvariants alternate down each side and across, so the filling alone never gives a side away.
    const int subvariants = _level.availableIconSubvariantsAmount;
    const auto iconID = [subvariants, first = RandomInt(0, subvariants)](int variant, int turn) {
        return QStringLiteral("%1_%2").arg(variant + 1).arg((first + turn) % subvariants + 1);
    };

    _leftTargetIconIDs.clear();
    _rightTargetIconIDs.clear();
    QList<int> variants = ShuffledIndices(AVAILABLE_ICON_VARIANTS_AMOUNT);
    for (int row = 0; row < _level.targetIconsAmount; ++row) {
        const int leftVariant = variants.takeLast();
        const int rightVariant = row < _level.targetIconSubvariantsAmount ? leftVariant : variants.takeLast();
        _leftTargetIconIDs.append(iconID(leftVariant, row));
        _rightTargetIconIDs.append(iconID(rightVariant, row + 1));
    }

    // So that twins do not always face each other.
    for (int row = 0; row < _level.targetIconsAmount; ++row) {
        for (int other = row + 1; other < _level.targetIconsAmount; ++other) {
            if (RandomCoin())
                _rightTargetIconIDs.swapItemsAt(row, other);
        }
    }
}

void SortingManager::GenerateQueueIcons()
{
    _queueIconIDs.clear();
    while (_queueIconIDs.size() < ICON_QUEUE_SIZE)
        _queueIconIDs.append(RandomElement(RandomCoin() ? _rightTargetIconIDs : _leftTargetIconIDs));
}

} // namespace zintari
