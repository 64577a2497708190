/*
 * Draws a list of groceries for the study, keeps it in the preferences and reads it back to judge
 * the recall. PrepareNewGame and ScheduleGame frame the study; PrepareScheduledGame,
 * ValidateGroceryName for each answer and SubmitResults make up the recall. Practice and the daily
 * test each have a stored list of their own, and practice adds a date, a guest mark and a timed
 * wait. A stored list is checked before a recall uses it, and a damaged one is cleared.
 */
#include "games/memory/groceries/GroceriesManager.h"

#include "device/notifications/NotificationManager.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "framework/timer/Timer.h"
#include "games/memory/groceries/GroceriesTimer.h"
#include "online/account/UserManager.h"

namespace zintari {

namespace {

// clang-format off
constexpr LevelTable<GroceriesManager::Level> LEVELS{{
    {.groceriesAmount = 4, .studyTime = 20, .recallTime = 60, .difficultyMultiplier = 1, .bonusTimeMultiplier = 10},
    {.groceriesAmount = 6, .studyTime = 30, .recallTime = 90, .difficultyMultiplier = 1.5F, .bonusTimeMultiplier = 5},
    {.groceriesAmount = 8, .studyTime = 40, .recallTime = 120, .difficultyMultiplier = 2, .bonusTimeMultiplier = 4},
}};
// clang-format on
constexpr int TOTAL_SCORE_FOR_CORRECT_ANSWERS = 800;
// Counted from the moment the study ends, when ScheduleGame stores the date.
constexpr std::chrono::hours PRACTICE_EXPIRATION{4};

constexpr QLatin1String GROCERIES_SAVE_ID_DAILY_TEST{"GroceriesDailyTest"};
constexpr QLatin1String GROCERIES_SAVE_ID_PRACTICE{"GroceriesPractice"};
constexpr QLatin1String GROCERIES_PRACTICE_DATE_TIME_SAVE_ID{"GroceriesPracticeDateTime"};
// Set while the practice list is a guest's.
constexpr QLatin1String GROCERIES_PRACTICE_BY_GUEST_SAVE_ID{"GroceriesPracticeByGuest"};
// Image IDs may not contain a space themselves, or a stored list would fall apart into other IDs.
constexpr QChar SEPARATION_CHARACTER = u' ';

bool InDailyTest()
{
    return GamesManager::Instance().inDailyTest();
}

QString ListKey()
{
    // Chosen anew at each call, so a list is found again only in the mode in which it was stored.
    return InDailyTest() ? GROCERIES_SAVE_ID_DAILY_TEST : GROCERIES_SAVE_ID_PRACTICE;
}

QStringList StoredList(const QString& key)
{
    // Skipping empty parts turns an empty text into an empty list; otherwise it would hold one
    // empty ID.
    return Prefs().GetString(key).split(SEPARATION_CHARACTER, Qt::SkipEmptyParts);
}

QDateTime StoredPracticeDate()
{
    return GroceriesTimer::FromStored(Prefs().GetString(GROCERIES_PRACTICE_DATE_TIME_SAVE_ID));
}

// 0 when no level has lists of that length.
int DifficultyOf(const QStringList& list)
{
    // The level is not stored but follows from the length: six groceries are at position 1 and
    // give 2, five give 0. The amounts in LEVELS therefore have to differ from each other.
    const auto level = std::ranges::find(LEVELS, list.size(), &GroceriesManager::Level::groceriesAmount);
    return level == LEVELS.end() ? 0 : static_cast<int>(level - LEVELS.begin()) + 1;
}

} // namespace

void GroceriesManager::Init()
{
    GroceriesTimer::Instance().AttemptRestartTimerFromSave();
}

void GroceriesManager::PrepareNewGame()
{
    // The former list of this mode goes before the study starts, so a study that is broken off
    // leaves nothing to recall.
    ClearScheduledGame();
    _level = SelectedLevel(LEVELS);
    BeginPhase(DrawDistinct(_imageIDs, _level.groceriesAmount), _level.studyTime);
}

void GroceriesManager::ScheduleGame()
{
    QStringList imageIDs;
    for (const Grocery& grocery : _currentGroceries)
        imageIDs.append(grocery.imageID());

    // It lives until the end of the method and so covers the list, the date and the guest mark.
    const Preferences::Batch batch(Prefs());
    Prefs().SetString(ListKey(), imageIDs.join(SEPARATION_CHARACTER));
    if (InDailyTest()) {
        // A list that was lost is studied again at the last step, which then stays due for its recall.
        if (GamesManager& games = GamesManager::Instance(); games.dailyTestProgress() == 0)
            games.setDailyTestProgress(1);
        return;
    }
    // Only practice gets this far: the daily test has no date, no guest mark and no wait.
    Prefs().SetString(GROCERIES_PRACTICE_DATE_TIME_SAVE_ID, GroceriesTimer::ToStored(Now()));
    if (UserManager::Instance().currentUser())
        Prefs().DeleteKey(GROCERIES_PRACTICE_BY_GUEST_SAVE_ID);
    else
        Prefs().SetInt(GROCERIES_PRACTICE_BY_GUEST_SAVE_ID, 1);
    GroceriesTimer::Instance().SetTimerProperties(MEMORIZATION_DURATION, true);
    GroceriesTimer::Instance().StartTimer(true);
    NotificationManager::Instance().ScheduleGroceriesNotification();
}

void GroceriesManager::PrepareScheduledGame()
{
    // A list has to be stored by now, because the levels run from 1 to 3 and take entries 0 to 2
    // of the table.
    const int difficulty = ScheduledDifficulty();
    // The end screen shows the game's own level, which the daily test may have reset during the wait.
    if (!InDailyTest())
        GamesManager::Instance().selectedGame()->setDifficulty(difficulty);
    _level = LEVELS.at(difficulty - 1);
    BeginPhase(ScheduledList(), _level.recallTime);
    RecordTime();
}

int GroceriesManager::ScheduledDifficulty()
{
    // More than a plain query: ScheduledList clears a damaged list on the way, and the result is
    // then 0.
    return DifficultyOf(ScheduledList());
}

bool GroceriesManager::PracticeListIsGuests() const
{
    return Prefs().GetInt(GROCERIES_PRACTICE_BY_GUEST_SAVE_ID) != 0;
}

void GroceriesManager::GivePracticeListToPlayer()
{
    Prefs().DeleteKey(GROCERIES_PRACTICE_BY_GUEST_SAVE_ID);
}

void GroceriesManager::ClearExpiredScheduledPracticeGame()
{
    const QDateTime stored = StoredPracticeDate();
    // A list studied at 12:00 is dropped from 16:00 on. One without any stored date does not
    // expire here.
    if (PracticeListIsDamaged() || (stored.isValid() && Now() - stored >= PRACTICE_EXPIRATION))
        ClearScheduledPracticeGame();
}

void GroceriesManager::ClearScheduledPracticeGame()
{
    const Preferences::Batch batch(Prefs());
    Prefs().DeleteKey(GROCERIES_SAVE_ID_PRACTICE);
    Prefs().DeleteKey(GROCERIES_PRACTICE_DATE_TIME_SAVE_ID);
    Prefs().DeleteKey(GROCERIES_PRACTICE_BY_GUEST_SAVE_ID);
    // The wait has to go with the list, or the game would stay locked with nothing left to recall.
    GroceriesTimer::Instance().StopTimer();
    GroceriesTimer::Instance().ClearSavedTimerData();
}

void GroceriesManager::ClearScheduledDailyTestGame()
{
    Prefs().DeleteKey(GROCERIES_SAVE_ID_DAILY_TEST);
}

void GroceriesManager::ClearScheduledGame()
{
    if (InDailyTest())
        ClearScheduledDailyTestGame();
    else
        ClearScheduledPracticeGame();
}

bool GroceriesManager::ValidateGroceryName(const QString& groceryName)
{
    _lastAnswerIndex = FindMatchingGroceryIndex(groceryName.toLower());
    // Without a match the index is -1, which is never among the remaining ones, so the answer is
    // wrong. A grocery that was already found has left them too and cannot score twice.
    const bool correct = _remainingIndices.removeOne(_lastAnswerIndex);
    if (correct)
        AddCorrectAnswer(TOTAL_SCORE_FOR_CORRECT_ANSWERS / questionsAmount());
    return correct;
}

void GroceriesManager::SubmitResults()
{
    // The time bonus is for a complete list only, and it has to be in before the base class
    // submits the results.
    if (results().correctAnswersAmount == questionsAmount())
        AddTimeBonus(Timer::Instance().remainingTime(), _level.bonusTimeMultiplier);
    GameRules::SubmitResults();
}

QStringList GroceriesManager::ScheduledList()
{
    // The daily test has only its list to check, practice its date as well. The list is read again
    // afterwards, so a damaged one comes back empty.
    if (InDailyTest() ? !IsSoundList(StoredList(ListKey())) : PracticeListIsDamaged())
        ClearScheduledGame();
    return StoredList(ListKey());
}

// An empty list is sound: there just is none.
bool GroceriesManager::IsSoundList(const QStringList& imageIDs) const
{
    // An ID must be one of this game's pictures and occur once. A repeated ID would put the same
    // grocery in the list twice.
    const auto isKnownAndSingle = [&](const QString& id) {
        return _imageIDs.contains(id) && imageIDs.count(id) == 1;
    };
    return imageIDs.isEmpty() ||
           (DifficultyOf(imageIDs) != 0 && std::ranges::all_of(imageIDs, isKnownAndSingle));
}

bool GroceriesManager::PracticeListIsDamaged() const
{
    // A date that is there but cannot be read counts as damage, because such a list would never
    // expire. A missing date does not.
    return !IsSoundList(StoredList(GROCERIES_SAVE_ID_PRACTICE)) ||
           (Prefs().HasKey(GROCERIES_PRACTICE_DATE_TIME_SAVE_ID) && !StoredPracticeDate().isValid());
}

void GroceriesManager::BeginPhase(const QStringList& imageIDs, float timeLimit)
{
    // Both callers set _level first. Its amount equals the length of the list: the study draws
    // that many, and the recall derives the level from the length.
    BeginGame(_level.groceriesAmount, timeLimit, _level.difficultyMultiplier);
    _currentGroceries.clear();
    _remainingIndices.clear();
    for (const QString& imageID : imageIDs) {
        // The size before the grocery is added is its own position, so the indices run 0, 1, 2 in
        // list order.
        _remainingIndices.append(static_cast<int>(_currentGroceries.size()));
        _currentGroceries.emplace_back(imageID);
    }
}

// An exact match goes before a near one; among equals the last in the list is taken.
int GroceriesManager::FindMatchingGroceryIndex(const QString& lowerCaseGroceryName) const
{
    int exactMatch = -1;
    int nearMatch = -1;
    // Found groceries are passed over, so a name that is near to two of them can still lead to the
    // one that is left.
    for (const int index : _remainingIndices) {
        const Grocery::Match match = _currentGroceries[index].MatchOf(lowerCaseGroceryName);
        if (match == Grocery::Match::Exact)
            exactMatch = index;
        else if (match == Grocery::Match::Near)
            nearMatch = index;
    }
    // The result is -1 when nothing matched at all.
    return exactMatch >= 0 ? exactMatch : nearMatch;
}

} // namespace zintari
