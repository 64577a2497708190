#pragma once

#include "framework/Singleton.h"
#include "online/wire/Results.h"

#include <QDate>
#include <QMap>

#include <functional>

namespace zintari {

/// Takes the score of every finished game, and keeps what the screens show of earlier ones.
/// A request that fails changes nothing and raises no event.
class StatisticsManager final : public Singleton<StatisticsManager>
{
    Q_OBJECT

public:
    using Highscores = QMap<Gametype, Score>;

    static constexpr int RATE_APP_PROMPT_COMPLETED_GAMES_AMOUNT = 12;
    /// A percentage for which there is nobody to compare with.
    static constexpr int NO_PERCENTAGE = -1;

    /// For a guest `OnScoreSubmitted` is raised before this returns, and the score is kept for the next
    /// sign-in of this run. After the last game of the daily test it waits until the server has the
    /// test's total too. A refusal that keeps the screen raises
    /// `OnScoreRefused` once its alert has closed: outside the daily test with the recent scores and the
    /// high score that the server holds.
    void SubmitScore(Gametype gametype, int score);
    /// Submits the scores finished as a guest since the start, oldest first, for the player who has just
    /// signed in, and then runs `then`. One that the server refuses is dropped without a word; after a
    /// failed request the rest are dropped too, so that no later sign-in takes them.
    void SubmitGuestScores(std::function<void()> then);
    /// The daily test's total that did not reach the server goes to it again, without a word, for the
    /// player who has just signed in, if he finished the test and it is still its day; else it is
    /// dropped. What follows the sign-in does not wait for it.
    void SubmitOwedDailyTestTotal(int userId);
    /// For a player who leaves the device.
    void ForgetOwedDailyTestTotal();
    void GetHighscore(Gametype gametype);
    void GetGameStatistics(Gametype gametype);
    /// With the friends manager's `comparisonFriend`.
    void GetFriendStatisticsComparison();

    int highscore() const { return _highscore; }
    /// The high score before the game just submitted.
    int prevHighscore() const { return _prevHighscore; }
    /// The game just submitted is the player's first of its kind, so there was no high score before it.
    bool firstScore() const { return _firstScore; }
    /// The server refused the score just submitted, so nothing of that game was saved.
    bool scoreRefused() const { return _scoreRefused; }
    /// Oldest first, at least two; after a submission it ends with the game just played.
    const QList<Score>& recentScores() const { return _recentScores; }
    int prevDailyTestHighscore() const { return _prevDailyTestHighscore; }
    const QList<Score>& dailyTestRecentScores() const { return _dailyTestRecentScores; }

    const QList<UserScore>& friendGameHighscores() const { return _friendGameHighscores; }
    /// The share of friends whose high score the player's equals or beats.
    int friendsPercentage() const { return _friendsPercentage; }
    int agePercentage() const { return _agePercentage; }
    const Highscores& highscoresPlayer() const { return _highscoresPlayer; }
    const Highscores& highscoresFriend() const { return _highscoresFriend; }

    int completedGamesAmount() const;
    void setCompletedGamesAmount(int amount);

signals:
    void OnScoreSubmitted();
    void OnScoreRefused();
    void OnHighscoreReceived();
    void OnGameStatisticsReceived();
    void OnFriendStatisticsComparisonReceived();

private:
    void HandleScoreAccepted(const Score& played, const SubmitScoreResult& result);
    void HandleScoreRefused(const Score& played, const Error& error);
    /// Reports a refusal that keeps the screen, and runs `then` when its alert has closed.
    void AfterRefusal(const Error& error, std::function<void()> then);
    /// A daily test's total that was sent but of which no reply was read.
    struct OwedTotal
    {
        int score = 0;
        int userId = 0;
        QDate day;

        bool operator==(const OwedTotal&) const = default;
    };

    void FinishDailyTest();
    void SubmitDailyTestScore(const OwedTotal& owed);
    void SubmitInTurn(QList<Score> scores, std::function<void()> then);
    static std::optional<OwedTotal> owedTotal();
    static void setOwedTotal(const OwedTotal& owed);
    /// Only that one: a later total may have taken its place meanwhile.
    static void ForgetOwedTotal(const OwedTotal& answered);

    int _highscore = 0;
    int _prevHighscore = 0;
    bool _firstScore = false;
    bool _scoreRefused = false;
    QList<Score> _recentScores;
    /// Oldest first. They live for this run only.
    QList<Score> _guestScores;
    int _prevDailyTestHighscore = 0;
    QList<Score> _dailyTestRecentScores;
    /// The owed total is being sent again.
    bool _owedTotalOnTheWay = false;
    QList<UserScore> _friendGameHighscores;
    int _friendsPercentage = NO_PERCENTAGE;
    int _agePercentage = NO_PERCENTAGE;
    Highscores _highscoresPlayer;
    Highscores _highscoresFriend;
};

} // namespace zintari
