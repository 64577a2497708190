/*
 * Shows the result of a finished game and leads on from it. Show copies the statistics of a fresh
 * game, fills the texts, picks the bottom buttons, decides whether the balloon is due and prepares
 * the graph. The balloon and the graph's new line start moving only in HandleElementsShown. The
 * balloon goes up again on a tap, when the level is raised, or when the elements hide.
 */
#include "gameflow/play/GameEndView.h"

#include "framework/language/LanguageManager.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "gameflow/graph/Graph.h"
#include "gameflow/graph/HighscoreFeedback.h"
#include "gameflow/play/GameView.h"
#include "online/account/UserManager.h"
#include "online/statistics/StatisticsManager.h"

namespace zintari {

namespace {

constexpr float BALLOON_ANIMATION_DURATION = 0.5F;
constexpr float BALLOON_ANIMATION_DELAY = 1;
constexpr QPointF BALLOON_POSITION{0, 0};
constexpr QPointF BALLOON_HIDDEN_POSITION{0, 1200};

QString RowPath(const QString& row)
{
    return "CenterPanel/GameEndItem_" + row;
}

QString ValuePath(const QString& row)
{
    return RowPath(row) + "/ValuePanel/ValueText";
}

} // namespace

void GameEndView::Init()
{
    View::Init();
    _graph = Find<Graph>("CenterPanel/GraphPanel/Graph");
    _balloon = Find("DifficultyUpBalloon");

    _elements = ElementStages{
        FindAll({"CenterPanel/HeaderText", "CenterPanel/GraphPanel"}),
        {},
        FindAll({"CenterPanel/FeedbackText", RowPath("Level/PlusButton"), RowPath("Level/MinusButton")}) +
            topBarButtons()};
    // A row's panel goes in the first stage, its label in the second and its value in the third.
    for (const char* row : {"Level", "Correct", "Score", "Bonus", "Total"})
        _elements.Add({{Find(RowPath(row))}, {Find(RowPath(row) + "/LabelText")}, {Find(ValuePath(row))}});
    for (QQuickItem* button : NamedChildren(Find("BottomPanel")))
        _elements.Add({{}, {button}, {FindChild(button, "Text")}});
}

void GameEndView::Show()
{
    View::Show();
    // After a visit to the statistics or instructions screen the earlier copies still hold. Taking
    // over again would read values that the statistics screen may have overwritten, and report the
    // game as completed twice.
    if (!returnedFromTopBarVisit())
        TakeOverFinishedGame();
    ShowResults();

    const bool inDailyTest = GamesManager::Instance().inDailyTest();
    Find("BottomPanel/RestartButton")->setVisible(!inDailyTest);
    Find("BottomPanel/DifferentGameButton")->setVisible(!inDailyTest);
    Find("BottomPanel/ContinueButton")->setVisible(inDailyTest);

    // Every answer right below the top level, straight from the game.
    const GameResults& results = GamesManager::Instance().gameResults();
    // The cast gives null when the last view was not a game, so the balloon stays away then. With
    // 8 of 8 right at level 2, outside the daily test, it is due; at level 3 it is not.
    const bool balloonDue = qobject_cast<GameView*>(ViewsManager::Instance().lastView()) && !inDailyTest &&
                            results.correctAnswersAmount == results.questionsAmount &&
                            GamesManager::Instance().selectedGame()->difficulty() < Game::MAX_DIFFICULTY;
    // The exchange stores the new value and returns the old one, so the signal goes out only on a
    // change, when the property already reads the new value.
    if (std::exchange(_balloonDue, balloonDue) != balloonDue)
        emit balloonDueChanged();
    _balloonDown = false;
    _balloon->setVisible(false);
    SetLocalPosition(_balloon, BALLOON_HIDDEN_POSITION);

    _graph->FillForScores(_recentScores, _prevHighscore);
    if (!_scoreRefused)
        _graph->PrepareCurrentScoreAnimation();
    ShowElements();
}

void GameEndView::Hide()
{
    View::Hide();
    _graph->Hide();
}

void GameEndView::GoBack()
{
    LeaveFinishedGame();
}

void GameEndView::HandleRestartButtonClicked()
{
    ReportClick("RestartButton");
    LeaveTo(COUNTDOWN_VIEW);
}

void GameEndView::HandleDifferentGameButtonClicked()
{
    ReportClick("DifferentGameButton");
    LeaveTo(SELECT_GAME_VIEW);
}

void GameEndView::HandleContinueButtonClicked()
{
    ReportClick("ContinueButton");
    LeaveTo(GamesManager::Instance().dailyTestStepsDone() ? DAILY_TEST_END_VIEW : DAILY_TEST_VIEW);
}

void GameEndView::HandleDifficultyUpButtonClicked()
{
    SelectedGameView::HandleDifficultyUpButtonClicked();
    RaiseBalloon();
}

void GameEndView::HandleElementsShown()
{
    if (_balloonDue)
        DropBalloon();
    if (!_scoreRefused)
        _graph->StartCurrentScoreAnimation();
    View::HandleElementsShown();
}

void GameEndView::HideElements(Action next)
{
    // The balloon is not part of _elements, so it is sent away separately.
    RaiseBalloon();
    View::HideElements(std::move(next));
}

void GameEndView::TakeOverFinishedGame()
{
    _recentScores = StatisticsManager::Instance().recentScores();
    _prevHighscore = StatisticsManager::Instance().prevHighscore();
    _firstScore = StatisticsManager::Instance().firstScore();
    _scoreRefused = StatisticsManager::Instance().scoreRefused();
    ReportGameCompleted();
}

void GameEndView::ShowResults()
{
    GamesManager& games = GamesManager::Instance();
    const Game& game = *games.selectedGame();
    const GameResults& results = games.gameResults();

    SetText(Find("CenterPanel/HeaderText"), game.title() + " - " + LanguageText(LanguageTextIDs::RESULTS));
    // The daily test has a difficulty of its own, which can differ from the game's setting and is
    // not adjustable here.
    ShowLevel(Find(RowPath("Level")),
              games.inDailyTest() ? games.playedDailyTestDifficulty() : game.difficulty(),
              !games.inDailyTest());
    SetText(Find(ValuePath("Correct")),
            QStringLiteral("%1/%2").arg(results.correctAnswersAmount).arg(results.questionsAmount));
    SetText(Find(ValuePath("Score")), QString::number(results.baseScore));
    SetText(Find(ValuePath("Bonus")), QString::number(results.bonus));
    SetText(Find(ValuePath("Total")), QString::number(results.totalScore()));
    SetText(Find("CenterPanel/FeedbackText"), Feedback());
}

QString GameEndView::Feedback() const
{
    // The first match wins: a refused score outranks every other message, a guest is told to log
    // in, and a first score is caught before it would be compared with a previous high score.
    if (_scoreRefused)
        return LanguageText(LanguageTextIDs::END_GAME_SCORE_NOT_SAVED_MESSAGE);
    if (!UserManager::Instance().currentUser())
        return LanguageText(LanguageTextIDs::END_GAME_LOGIN_REQUIRED_MESSAGE);
    if (_firstScore)
        return LanguageText(LanguageTextIDs::FEEDBACK_FIRST_SCORE);
    return HighscoreFeedback(GamesManager::Instance().gameResults().totalScore(), _prevHighscore);
}

void GameEndView::DropBalloon()
{
    // Set before the delayed move begins, so that RaiseBalloon can also call off a drop that is
    // still waiting.
    _balloonDown = true;
    _balloon->setVisible(true);
    MoveTo(_balloon, BALLOON_POSITION, {BALLOON_ANIMATION_DURATION, Ease::OutCubic, BALLOON_ANIMATION_DELAY});
}

void GameEndView::RaiseBalloon()
{
    // The exchange clears the flag and tells whether the balloon was down. A second call, such as
    // a tap followed by HideElements, returns here and does not restart the move.
    if (!std::exchange(_balloonDown, false))
        return;
    // The drop may still be waiting or moving; without this, two moves would steer the balloon at
    // once.
    StopTweens(_balloon);
    MoveTo(_balloon, BALLOON_HIDDEN_POSITION, {BALLOON_ANIMATION_DURATION, Ease::InCubic}).Then([this] {
        _balloon->setVisible(false);
    });
}

} // namespace zintari
