/*
 * Holds what the screens around a selected game share: the top bar, the level row and the way out
 * of a finished game. A derived view calls ShowLevel, which remembers the row; the difficulty
 * buttons then change the game's level and redraw that same row.
 */
#include "gameflow/play/SelectedGameView.h"

#include "device/analytics/AnalyticsManager.h"
#include "framework/language/LanguageTextIDs.h"
#include "gameflow/catalogue/GamesManager.h"
#include "online/account/UserManager.h"

namespace zintari {

void SelectedGameView::HandleInstructionsButtonClicked()
{
    ReportClick("InstructionsButton");
    Visit(GAME_INSTRUCTIONS_VIEW);
}

void SelectedGameView::HandleStatisticsButtonClicked()
{
    ReportClick("StatisticsButton");
    if (!UserManager::Instance().currentUser()) {
        PromptLogin(LanguageTextIDs::STATISTICS_NOT_FOR_GUESTS_POPUP_TITLE,
                    LanguageTextIDs::STATISTICS_NOT_FOR_GUESTS_POPUP_MESSAGE);
        return;
    }
    GamesManager& games = GamesManager::Instance();
    // The statistics selection is separate from the selected game, so it has to be set before the
    // visit.
    games.setSelectedStatisticsGame(games.selectedGame());
    Visit(GAME_STATISTICS_VIEW);
}

void SelectedGameView::HandleDifficultyUpButtonClicked()
{
    ReportClick("DifficultyUpButton");
    AnalyticsManager::Instance().TrackClick("Niveau omhoog", "", "", "niveau_omhoog");
    ChangeLevel(+1);
}

void SelectedGameView::HandleDifficultyDownButtonClicked()
{
    ReportClick("DifficultyDownButton");
    AnalyticsManager::Instance().TrackClick("Niveau omlaag", "", "", "niveau_omlaag");
    ChangeLevel(-1);
}

ItemList SelectedGameView::topBarButtons() const
{
    return FindAll({"TopBar/BackButton", "TopBar/StatisticsButton", "TopBar/InstructionsButton"});
}

void SelectedGameView::ShowLevel(QQuickItem* levelRow, int level, bool adjustable)
{
    // ChangeLevel writes to this row, so ShowLevel must have run before a level button is used.
    _levelRow = levelRow;
    SetText(FindChild(levelRow, "ValuePanel/ValueText"), DifficultyName(level));
    SetProperty(levelRow, "adjustable", adjustable);
}

bool SelectedGameView::returnedFromTopBarVisit() const
{
    return cameFrom(GAME_STATISTICS_VIEW) || cameFrom(GAME_INSTRUCTIONS_VIEW);
}

void SelectedGameView::ReportGameCompleted()
{
    const QString title = GamesManager::Instance().selectedGame()->title();
    AnalyticsManager::Instance().LogEvent("GameProgression", "GameCompleted", title, 1);
    AnalyticsManager::Instance().TrackView(title, "einde", "", title, "[index]");
}

void SelectedGameView::LeaveFinishedGame()
{
    ReportClick("BackButton");
    const GamesManager& games = GamesManager::Instance();
    // Once no step of the daily test is left, Back skips the daily test screen and goes to the
    // main menu.
    if (games.inDailyTest())
        LeaveTo(games.dailyTestStepsDone() ? MAIN_MENU_VIEW : DAILY_TEST_VIEW);
    else
        LeaveTo(SELECT_GAME_VIEW);
}

void SelectedGameView::ChangeLevel(int step)
{
    const Game& game = *GamesManager::Instance().selectedGame();
    const int level = game.difficulty() + step;
    // At level 3 a step of +1 gives 4 and is ignored. GameRules looks up its level tables at level
    // - 1, so a level outside the range must not be stored.
    if (level < Game::MIN_DIFFICULTY || level > Game::MAX_DIFFICULTY)
        return;
    game.setDifficulty(level);
    ShowLevel(_levelRow, level, true);
}

} // namespace zintari
