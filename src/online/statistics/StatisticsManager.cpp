#include "online/statistics/StatisticsManager.h"

#include "device/analytics/AnalyticsManager.h"
#include "device/notifications/NotificationManager.h"
#include "engine/Engine.h"
#include "engine/Rounding.h"
#include "framework/popups/Popup.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "online/account/UserManager.h"
#include "online/client/ServerClient.h"
#include "online/friends/FriendsManager.h"
#include "online/social/FacebookManager.h"
#include "online/wire/QuorvanUtils.h"

namespace zintari {

namespace {

constexpr QLatin1String COMPLETED_GAMES_AMOUNT_SAVE_ID{"CompletedGamesAmount"};
constexpr QLatin1String OWED_DAILY_TEST_SCORE_SAVE_ID{"OwedDailyTestScore"};
constexpr QLatin1String OWED_DAILY_TEST_USER_ID_SAVE_ID{"OwedDailyTestUserID"};
constexpr QLatin1String OWED_DAILY_TEST_DAY_SAVE_ID{"OwedDailyTestDay"};
constexpr QLatin1String OWED_DAILY_TEST_DAY_FORMAT{"yyyyMMdd"};
// A graph needs two points for a line.
constexpr int MIN_RECENT_SCORES = 2;

QList<Score> OldestFirst(QList<Score> newestFirst, Gametype gametype)
{
    while (newestFirst.size() < MIN_RECENT_SCORES)
        newestFirst.append({0, gametype});
    return {newestFirst.crbegin(), newestFirst.crend()};
}

QList<Score> EndingWith(const Score& played, const QList<Score>& earlierNewestFirst)
{
    return OldestFirst(QList{played} + earlierNewestFirst, played.gametype);
}

SubmitScoreRequest SignedRequestFor(const Score& played)
{
    const User& user = UserManager::Instance().currentUser().value();
    return {{}, played.gametype, played.score, QuorvanUtils::GenerateHash(user, played.score)};
}

int DetermineBetterThanFriendsPercentage(int highscore, const QList<UserScore>& friends)
{
    if (friends.isEmpty())
        return StatisticsManager::NO_PERCENTAGE;
    const auto beaten = std::ranges::count_if(
        friends, [=](const UserScore& entry) { return entry.score.score <= highscore; });
    return RoundToInt(static_cast<float>(beaten) / static_cast<float>(friends.size()) * 100);
}

StatisticsManager::Highscores HighestPerGametype(const QList<Score>& scores)
{
    StatisticsManager::Highscores highest;
    for (const Score& score : scores) {
        if (!highest.contains(score.gametype) || highest[score.gametype].score < score.score)
            highest[score.gametype] = score;
    }
    return highest;
}

void TellGameOfAcceptedScore(Gametype played)
{
    for (const Game* game : GamesManager::Instance().allGames()) {
        if (game->gametype() == played)
            game->module().HandleScoreAccepted();
    }
}

} // namespace

void StatisticsManager::SubmitScore(Gametype gametype, int score)
{
    AnalyticsManager::Instance().LogGameScore(GamesManager::Instance().selectedGame()->id(), score);
    setCompletedGamesAmount(completedGamesAmount() + 1);

    const Score played{score, gametype, Now()};
    if (UserManager::Instance().currentUser()) {
        ServerClient::Instance().Send(
            SignedRequestFor(played),
            [this, played](const SubmitScoreResult& result) {
                if (result.success)
                    HandleScoreAccepted(played, result);
                else
                    HandleScoreRefused(played, *result.error);
            },
            OnRefusal::ReturnNonCritical);
        return;
    }

    _guestScores.append(played);
    _recentScores = EndingWith(played, {});
    _highscore = 0;
    _prevHighscore = 0;
    _firstScore = false;
    _scoreRefused = false;
    TellGameOfAcceptedScore(gametype);
    emit OnScoreSubmitted();
}

void StatisticsManager::SubmitGuestScores(std::function<void()> then)
{
    // They are this player's alone: a chain that a failed request breaks leaves nothing behind for
    // whoever signs in next.
    SubmitInTurn(std::exchange(_guestScores, {}), std::move(then));
}

void StatisticsManager::SubmitOwedDailyTestTotal(int userId)
{
    const std::optional<OwedTotal> owed = owedTotal();
    if (!owed || _owedTotalOnTheWay)
        return;
    // The test is locked by its day, and a total sent after it would count for a day on which the
    // player could already play the next one.
    if (owed->userId != userId || owed->day != Now().date()) {
        ForgetOwedTotal(*owed);
        return;
    }
    // The server cannot tell a total sent again from a new one: if it stored the first and only its
    // reply was lost, the day's result is stored twice. That is the lesser harm beside a day that is
    // missing from the player's statistics for good.
    _owedTotalOnTheWay = true;
    const Score total{owed->score, Gametype::DAILY_TEST, Now()};
    ServerClient::Instance().SendQuietly(
        SignedRequestFor(total), this, [this, sent = *owed](const std::optional<SubmitScoreResult>& result) {
            _owedTotalOnTheWay = false;
            // Taken or refused, the server has answered; a total that it refuses it will always refuse.
            if (result)
                ForgetOwedTotal(sent);
        });
}

void StatisticsManager::ForgetOwedDailyTestTotal()
{
    if (const std::optional<OwedTotal> owed = owedTotal())
        ForgetOwedTotal(*owed);
}

std::optional<StatisticsManager::OwedTotal> StatisticsManager::owedTotal()
{
    if (!Prefs().HasKey(OWED_DAILY_TEST_SCORE_SAVE_ID))
        return std::nullopt;
    return OwedTotal{
        .score = Prefs().GetInt(OWED_DAILY_TEST_SCORE_SAVE_ID),
        .userId = Prefs().GetInt(OWED_DAILY_TEST_USER_ID_SAVE_ID),
        .day = QDate::fromString(Prefs().GetString(OWED_DAILY_TEST_DAY_SAVE_ID), OWED_DAILY_TEST_DAY_FORMAT),
    };
}

void StatisticsManager::setOwedTotal(const OwedTotal& owed)
{
    const Preferences::Batch batch(Prefs());
    Prefs().SetInt(OWED_DAILY_TEST_SCORE_SAVE_ID, owed.score);
    Prefs().SetInt(OWED_DAILY_TEST_USER_ID_SAVE_ID, owed.userId);
    Prefs().SetString(OWED_DAILY_TEST_DAY_SAVE_ID, owed.day.toString(OWED_DAILY_TEST_DAY_FORMAT));
}

void StatisticsManager::ForgetOwedTotal(const OwedTotal& answered)
{
    if (owedTotal() != answered)
        return;
    const Preferences::Batch batch(Prefs());
    for (const QLatin1String key :
         {OWED_DAILY_TEST_SCORE_SAVE_ID, OWED_DAILY_TEST_USER_ID_SAVE_ID, OWED_DAILY_TEST_DAY_SAVE_ID})
        Prefs().DeleteKey(key);
}

void StatisticsManager::SubmitInTurn(QList<Score> scores, std::function<void()> then)
{
    if (scores.isEmpty()) {
        then();
        return;
    }
    // One at a time, so that the server stores them in the order in which they were played; each may
    // wait as long as any request.
    ViewsManager::Instance().DisableInteractionWhileLoading();
    const Score first = scores.takeFirst();
    ServerClient::Instance().Send(
        SignedRequestFor(first),
        [this, scores = std::move(scores), then = std::move(then)](const SubmitScoreResult&) {
            SubmitInTurn(scores, then);
        },
        OnRefusal::ReturnAll);
}

// The server keeps the player where he is, but a finished game has nothing more to offer: once the
// alert has been read the game ends. Its end screen shows the player's scores as the server has them,
// without this one. A recalled shopping list stays for another try; a step of the daily test is due
// again.
void StatisticsManager::HandleScoreRefused(const Score& played, const Error& error)
{
    AfterRefusal(error, [this, gametype = played.gametype] {
        _scoreRefused = true;
        _firstScore = false;
        if (GamesManager::Instance().inDailyTest()) {
            emit OnScoreRefused();
            return;
        }
        ViewsManager::Instance().DisableInteractionWhileLoading();
        const GetGameStatsRequest request{{}, gametype, FacebookManager::Instance().friendIds()};
        ServerClient::Instance().Send(
            request,
            [this, gametype](const GetGameStatsResult& result) {
                // One alert is enough: without the scores the graph stays empty.
                _recentScores = OldestFirst(result.success ? result.recentScores : QList<Score>(), gametype);
                _prevHighscore = result.success ? result.highscore : 0;
                emit OnScoreRefused();
            },
            OnRefusal::ReturnAll);
    });
}

void StatisticsManager::AfterRefusal(const Error& error, std::function<void()> then)
{
    connect(ErrorManager::Instance().ReportRefusal(error), &Popup::OnCloseCompleted, this, std::move(then),
            Qt::SingleShotConnection);
}

void StatisticsManager::HandleScoreAccepted(const Score& played, const SubmitScoreResult& result)
{
    _recentScores = EndingWith(played, result.scores);
    _prevHighscore = result.highscore;
    // The server sends a high score of 0 where there is none: the earlier games tell them apart.
    _firstScore = result.scores.isEmpty();
    _scoreRefused = false;

    // In one save: a daily test whose list is gone while its last step is still due could not be finished.
    const Preferences::Batch batch(Prefs());
    TellGameOfAcceptedScore(played.gametype);
    GamesManager& games = GamesManager::Instance();
    if (games.inDailyTest()) {
        games.setDailyTestProgress(games.dailyTestProgress() + 1);
        games.setTotalDailyTestScore(games.totalDailyTestScore() + played.score);
        if (games.dailyTestProgress() == games.dailyTestGames().size()) {
            FinishDailyTest();
            return;
        }
    }
    emit OnScoreSubmitted();
}

// Called in the save of the last step's progress: the test is done on this device until its day is
// over, so its total is owed to the server until a reply has been read, and a sign-in sends it again.
void StatisticsManager::FinishDailyTest()
{
    GamesManager& games = GamesManager::Instance();
    const OwedTotal owed{.score = games.totalDailyTestScore(),
                         .userId = UserManager::Instance().currentUser()->id,
                         .day = games.dailyTestDate()};
    setOwedTotal(owed);
    games.CheckForDailyTestDifficultyIncrease();
    NotificationManager::Instance().ScheduleDailyNotifications(true);
    ViewsManager::Instance().DisableInteractionWhileLoading();
    SubmitDailyTestScore(owed);
}

void StatisticsManager::SubmitDailyTestScore(const OwedTotal& owed)
{
    const Score total{owed.score, Gametype::DAILY_TEST, Now()};
    AnalyticsManager::Instance().LogGameScore(GameIDs::DAILY_TEST, total.score);
    ServerClient::Instance().Send(
        SignedRequestFor(total),
        [this, total, owed](const SubmitScoreResult& result) {
            ForgetOwedTotal(owed);
            if (result.success) {
                _dailyTestRecentScores = EndingWith(total, result.scores);
                _prevDailyTestHighscore = result.highscore;
                emit OnScoreSubmitted();
                return;
            }
            if (result.error->onError != RedirectCode::NOT_CRITICAL) {
                ErrorManager::Instance().ReportRefusal(*result.error);
                return;
            }
            // The last game's score was taken, so its end screen follows; the test's shows the total alone.
            AfterRefusal(*result.error, [this, total] {
                _dailyTestRecentScores = EndingWith(total, {});
                _prevDailyTestHighscore = 0;
                emit OnScoreSubmitted();
            });
        },
        // Every refusal comes back, as any reply ends what is owed; those that leave the screen are
        // then reported as they would otherwise be.
        OnRefusal::ReturnAll);
}

void StatisticsManager::GetHighscore(Gametype gametype)
{
    ServerClient::Instance().Send(GetHighscoreRequest{{}, gametype},
                                  [this](const GethighscoreResult& result) {
                                      _highscore = result.highscore;
                                      emit OnHighscoreReceived();
                                  });
}

void StatisticsManager::GetGameStatistics(Gametype gametype)
{
    const GetGameStatsRequest request{{}, gametype, FacebookManager::Instance().friendIds()};
    ServerClient::Instance().Send(request, [this, gametype](const GetGameStatsResult& result) {
        _recentScores = OldestFirst(result.recentScores, gametype);
        _highscore = result.highscore;
        _friendGameHighscores = result.friendScores;
        _friendsPercentage = DetermineBetterThanFriendsPercentage(_highscore, _friendGameHighscores);
        // A share beyond all players is no figure that the server can have meant.
        const int agePercentage = result.betterThanAgeCategoryPercent.value_or(NO_PERCENTAGE);
        _agePercentage = agePercentage >= 0 && agePercentage <= 100 ? agePercentage : NO_PERCENTAGE;
        emit OnGameStatisticsReceived();
    });
}

void StatisticsManager::GetFriendStatisticsComparison()
{
    const CompareStatsRequest request{{}, FriendsManager::Instance().comparisonFriend()};
    ServerClient::Instance().Send(request, [this](const CompareStatsResult& result) {
        _highscoresPlayer = HighestPerGametype(result.myScores);
        _highscoresFriend = HighestPerGametype(result.friendScores);
        emit OnFriendStatisticsComparisonReceived();
    });
}

int StatisticsManager::completedGamesAmount() const
{
    return std::clamp(Prefs().GetInt(COMPLETED_GAMES_AMOUNT_SAVE_ID), 0, std::numeric_limits<int>::max() - 1);
}

void StatisticsManager::setCompletedGamesAmount(int amount)
{
    Prefs().SetInt(COMPLETED_GAMES_AMOUNT_SAVE_ID, amount);
}

} // namespace zintari
