/*
 * Builds the two sets of targets and the queue for each question, and judges one symbol at a time.
 * PrepareNewGame must come first, because GenerateQuestion takes its amounts from the level; the
 * targets come before the queue, which is drawn from them. CheckSorting moves _queueProgress on
 * with each right answer until the queue is done.
 */
#include "games/attention/sorting/SortingManager.h"

#include "engine/Random.h"

#include <numeric>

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
    // A mistake leaves the progress where it is. A symbol must be left to judge, as at() does not
    // accept an index past the end.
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
    _leftTargetIconIDs.clear();
    _rightTargetIconIDs.clear();
    QList<int> variants(AVAILABLE_ICON_VARIANTS_AMOUNT);
    std::iota(variants.begin(), variants.end(), 1);
    const auto iconID = [](int variant, int subvariant) {
        return QStringLiteral("%1_%2").arg(variant).arg(subvariant);
    };

    // A subvariant is not the one its side had in the step before, and the right one also not the one the
    // left just took, so that the filling alone never gives a side away.
    int previousLeft = 0;
    int previousRight = 0;
    for (int step = 0; step < _level.targetIconsAmount; ++step) {
        const int leftVariant = TakeRandom(variants);
        // Twins share a variant and differ only in subvariant. With 3 targets and 2 twins, the
        // steps use 1 + 1 + 2 = 4 of the 5 variants; a level may not need more than 5.
        const int rightVariant =
            step < _level.targetIconSubvariantsAmount ? leftVariant : TakeRandom(variants);

        QList<int> subvariants(_level.availableIconSubvariantsAmount);
        std::iota(subvariants.begin(), subvariants.end(), 1);
        // 0 is no subvariant, so the first step removes nothing. With two subvariants, a step with
        // left 2 and right 1 is followed by one with left 1 and right 2.
        subvariants.removeOne(previousLeft);
        const int leftSubvariant = TakeRandom(subvariants);
        if (previousLeft != 0)
            subvariants.append(previousLeft);
        subvariants.removeOne(previousRight);
        // With a single subvariant both sides get 1. The ids then differ only through their
        // variants, so such a level can have no twins.
        if (subvariants.isEmpty())
            subvariants.append(leftSubvariant);
        const int rightSubvariant = RandomElement(subvariants);

        _leftTargetIconIDs.append(iconID(leftVariant, leftSubvariant));
        _rightTargetIconIDs.append(iconID(rightVariant, rightSubvariant));
        previousLeft = leftSubvariant;
        previousRight = rightSubvariant;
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
    // The side is picked before the symbol, so with a fair coin and three targets a side each
    // symbol has a chance of 1/2 x 1/3 = 1/6 per place. Repeats are allowed.
    while (_queueIconIDs.size() < ICON_QUEUE_SIZE)
        _queueIconIDs.append(RandomElement(RandomCoin() ? _rightTargetIconIDs : _leftTargetIconIDs));
}

} // namespace zintari
