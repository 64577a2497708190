/*
 * Registers the games by category and runs the daily test over them, from composing through
 * progress and score to the change of level. The test lives in members and in the preferences
 * alike, and the setters of progress and score write both. Date, list of games and progress
 * together tell whether a test is open, and an empty list counts as done. The catalogue must be
 * filled before saved data is loaded, as the stored ids are looked up in it.
 */
#include "gameflow/catalogue/GamesManager.h"

#include "engine/Engine.h"
#include "engine/Random.h"

#include <array>

namespace zintari {

namespace {

constexpr QLatin1String DAILY_TEST_GAMES_SAVE_ID{"DailyTestGames"};
constexpr QLatin1String DAILY_TEST_PROGRESS_SAVE_ID{"DailyTestProgress"};
constexpr QLatin1String DAILY_TEST_TOTAL_SCORE_SAVE_ID{"DailyTestTotalScore"};
constexpr QLatin1String DAILY_TEST_DATE_TIME_SAVE_ID{"DailyTestDateTime"};
constexpr QLatin1String HAS_PLAYED_SAVE_ID_PREFIX{"HasPlayed_"};
constexpr QLatin1String DATE_FORMAT{"yyyyMMdd"};
// Joins and splits the saved ids, so no game id may contain a space.
constexpr QChar SEPARATION_CHARACTER = u' ';

/// The daily totals that move the level.
struct Thresholds
{
    int decreaseBelow;
    int increaseFrom;
};

constexpr int NEVER = std::numeric_limits<int>::max();
// One row per level: 1 rises from 3150 and cannot fall, 2 falls below 2500 and rises from 4750, 3
// falls below 3500 and cannot rise.
constexpr std::array<Thresholds, 3> DAILY_TEST_THRESHOLDS{{{-NEVER, 3150}, {2500, 4750}, {3500, NEVER}}};

// Far above any real total; a stored one beyond it is damage, and would overflow as the test goes on.
constexpr int MAX_DAILY_TEST_TOTAL = 1'000'000;

} // namespace

void GamesManager::AddGamesCategory(GamesCategory category)
{
    // The pointers are taken once the category is in the deque, which leaves its elements in place
    // as it grows at the end.
    for (const Game& game : _gamesCategories.emplace_back(std::move(category)).games()) {
        _gamesByID.insert(game.id(), &game);
        _allGames.append(&game);
        if (game.isNew())
            _newGames.append(&game);
    }
}

QString GamesManager::CategoryIdOf(const Game& game) const
{
    // Compares ids, not addresses, so a copy of a game is found too.
    for (const GamesCategory& category : _gamesCategories) {
        if (std::ranges::find(category.games(), game.id(), &Game::id) != category.games().end())
            return category.id();
    }
    return {};
}

void GamesManager::TellGamesOfNewDailyTest() const
{
    for (const Game* game : _allGames)
        game->module().HandleDailyTestReplaced();
}

QString GamesManager::SelectedPhaseId() const
{
    return _selectedGame->id() + _selectedGame->module().DuePhase();
}

int GamesManager::GetSelectedGameDifficulty() const
{
    return _inDailyTest ? _dailyTestAsGame.difficulty() : _selectedGame->difficulty();
}

// The key holds no user, so unlike the level this is shared by all players on the device.
bool GamesManager::hasPlayedCurrentGame() const
{
    return Prefs().GetInt(HAS_PLAYED_SAVE_ID_PREFIX + _selectedGame->id()) == 1;
}

void GamesManager::setHasPlayedCurrentGame()
{
    Prefs().SetInt(HAS_PLAYED_SAVE_ID_PREFIX + _selectedGame->id(), 1);
}

// A test of a later day, met when the clock has gone back, waits for its day as it stands.
bool GamesManager::dailyTestAvailable() const
{
    return nextDailyTestDay() == Now().date();
}

QDate GamesManager::nextDailyTestDay() const
{
    const QDate today = Now().date();
    if (!_savedDailyTestDate.isValid() || _savedDailyTestDate < today)
        return today;
    // With a saved test of the 10th and today the 8th, this gives the 10th while steps remain and
    // the 11th once they are done.
    return dailyTestStepsDone() ? _savedDailyTestDate.addDays(1) : _savedDailyTestDate;
}

void GamesManager::setDailyTestProgress(int progress)
{
    // Capped at the number of games, which means done. The list must be set first, or any positive
    // progress becomes 0.
    _dailyTestProgress = std::min(progress, static_cast<int>(_dailyTestGames.size()));
    Prefs().SetInt(DAILY_TEST_PROGRESS_SAVE_ID, _dailyTestProgress);
}

void GamesManager::setTotalDailyTestScore(int score)
{
    _totalDailyTestScore = score;
    Prefs().SetInt(DAILY_TEST_TOTAL_SCORE_SAVE_ID, score);
}

void GamesManager::LoadSavedDailyTestData()
{
    // A text that does not parse gives an invalid date, which compares as earlier than today, so
    // nothing is restored.
    _savedDailyTestDate = QDate::fromString(Prefs().GetString(DAILY_TEST_DATE_TIME_SAVE_ID), DATE_FORMAT);
    // A damaged test is dropped with its date, so that it does not lock the player out for the day.
    if (_savedDailyTestDate >= Now().date() && !RestoreDailyTest())
        _savedDailyTestDate = {};
    if (_dailyTestGames.isEmpty())
        TellGamesOfNewDailyTest();
}

bool GamesManager::RestoreDailyTest()
{
    const QString ids = Prefs().GetString(DAILY_TEST_GAMES_SAVE_ID);
    // No damage: a finished test that was cleared leaves only its date, which must go on locking
    // the day.
    if (ids.isEmpty())
        return true;

    GameList games;
    for (const QString& id : ids.split(SEPARATION_CHARACTER))
        games.append(_gamesByID.value(id));
    const int progress = Prefs().GetInt(DAILY_TEST_PROGRESS_SAVE_ID);
    const int total = Prefs().GetInt(DAILY_TEST_TOTAL_SCORE_SAVE_ID);
    // Everything is checked before the first assignment, so a rejected test leaves the members
    // untouched.
    if (games.contains(nullptr) || progress < 0 || progress > games.size() || total < 0 ||
        total > MAX_DAILY_TEST_TOTAL)
        return false;

    _dailyTestGames = games;
    _dailyTestProgress = progress;
    _totalDailyTestScore = total;
    return true;
}

void GamesManager::PrepareDailyTest()
{
    const QDate today = Now().date();
    if (today > _savedDailyTestDate || (today == _savedDailyTestDate && dailyTestStepsDone()))
        ComposeNewDailyTest();
}

void GamesManager::ComposeNewDailyTest()
{
    const Preferences::Batch batch(Prefs());
    TellGamesOfNewDailyTest();
    QStringList ids;
    // A step with one game draws nothing.
    for (const QList<QLatin1String>& pool : _dailyTestSteps)
        ids.append(pool.size() == 1 ? pool.first() : RandomElement(pool));
    _dailyTestGames.clear();
    // The steps may name only registered games: an unknown id becomes null here, and the saved
    // test would be rejected at the next start.
    for (const QString& id : ids)
        _dailyTestGames.append(_gamesByID.value(id));
    _savedDailyTestDate = Now().date();

    Prefs().SetString(DAILY_TEST_GAMES_SAVE_ID, ids.join(SEPARATION_CHARACTER));
    setDailyTestProgress(0);
    setTotalDailyTestScore(0);
    Prefs().SetString(DAILY_TEST_DATE_TIME_SAVE_ID, _savedDailyTestDate.toString(DATE_FORMAT));
}

QString GamesManager::GetDailyTestCooldown() const
{
    const QDateTime now = Now();
    if (now.date() != _savedDailyTestDate)
        return {};
    // By the wall clock, which is what reaches midnight when the test opens again.
    const QTime remaining = QTime(0, 0).addMSecs(-now.time().msecsSinceStartOfDay());
    // The subtraction wraps round midnight: 22:30:00 gives 01:30:00.
    return remaining == QTime(0, 0) ? QString() : remaining.toString(u"HH:mm:ss");
}

void GamesManager::ClearDailyTestGamesAndProgress()
{
    const Preferences::Batch batch(Prefs());
    // A test that was done keeps the device locked until midnight; one only begun locks nobody out.
    if (!dailyTestStepsDone()) {
        _savedDailyTestDate = {};
        Prefs().DeleteKey(DAILY_TEST_DATE_TIME_SAVE_ID);
    }
    // Only after the check above, since an empty list counts as done.
    _dailyTestGames.clear();
    _dailyTestProgress = 0;
    _totalDailyTestScore = 0;
    for (const QLatin1String key :
         {DAILY_TEST_GAMES_SAVE_ID, DAILY_TEST_PROGRESS_SAVE_ID, DAILY_TEST_TOTAL_SCORE_SAVE_ID})
        Prefs().DeleteKey(key);
}

void GamesManager::TellGamesOfSignOut(bool keepGuestsPlay) const
{
    for (const Game* game : _allGames)
        game->module().HandleSignOut(keepGuestsPlay);
}

void GamesManager::TellGamesOfSignIn() const
{
    for (const Game* game : _allGames)
        game->module().HandleSignIn();
}

// To be called once per finished test, as each call judges the same total against the level just
// reached: 4800 lifts level 1 to 2, and a second call would lift it to 3.
void GamesManager::CheckForDailyTestDifficultyIncrease()
{
    const int level = _dailyTestAsGame.difficulty();
    const Thresholds& thresholds = DAILY_TEST_THRESHOLDS.at(level - 1);
    _dailyTestDifficultyChange = 0;
    if (_totalDailyTestScore >= thresholds.increaseFrom)
        _dailyTestDifficultyChange = 1;
    else if (_totalDailyTestScore < thresholds.decreaseBelow)
        _dailyTestDifficultyChange = -1;

    if (_dailyTestDifficultyChange != 0)
        _dailyTestAsGame.setDifficulty(level + _dailyTestDifficultyChange);
}

int GamesManager::playedDailyTestDifficulty() const
{
    // Undoes the change: a test played at 2 and raised to 3 still gives 2. With steps left to
    // play, the change is an earlier test's and is ignored.
    const int adaptation = dailyTestStepsDone() ? _dailyTestDifficultyChange : 0;
    // The level is stored per player but the change is not, so after a change of user the
    // difference could leave the range.
    return std::clamp(_dailyTestAsGame.difficulty() - adaptation, Game::MIN_DIFFICULTY, Game::MAX_DIFFICULTY);
}

} // namespace zintari
