/*
 * Presents the selected game before play. Show fills in the title, badge, level and explanation at
 * once, but holds the elements back until the high score is known: a guest gets 0 immediately, a
 * logged-in user waits for StatisticsManager to answer. Both paths meet in ShowWithHighscore,
 * which lets the elements appear. The start button then leads to the count-down or, for a game not
 * played before, to the instructions.
 */
#include "gameflow/play/GameStartView.h"

#include "framework/language/LanguageManager.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GameBadge.h"
#include "online/account/UserManager.h"
#include "online/statistics/StatisticsManager.h"

namespace zintari {

void GameStartView::Init()
{
    View::Init();
    _content = Find("CenterPanel/ContentPanel");
    _elements = ElementStages{
        FindChildren(_content, {"GameStartItem_Level", "GameStartItem_Highscore", "HeaderText", "Badge"}),
        FindChildren(_content,
                     {"StartButton", "GameStartItem_Level/LabelText", "GameStartItem_Highscore/LabelText"}),
        FindChildren(_content, {"GameStartItem_Level/ValuePanel/ValueText",
                                "GameStartItem_Highscore/ValuePanel/ValueText", "ExplanationText",
                                "GameStartItem_Level/MinusButton", "GameStartItem_Level/PlusButton",
                                "StartButton/Text"})};
    _elements.Finally(topBarButtons());
}

void GameStartView::Show()
{
    View::Show();
    const GamesManager& games = GamesManager::Instance();
    const Game& game = *games.selectedGame();

    QString header = game.title();
    // The progress counts from 0, so at 2 the header names step 3.
    if (games.inDailyTest())
        header = QStringLiteral("%1 %2 - %3")
                     .arg(LanguageText(LanguageTextIDs::STEP))
                     .arg(games.dailyTestProgress() + 1)
                     .arg(header);
    SetText(FindChild(_content, "HeaderText"), header);
    ShowGameOn(FindChild(_content, "Badge"), game);
    SetText(FindChild(_content, "StartButton/Text"),
            LanguageText(games.hasPlayedCurrentGame() ? LanguageTextIDs::START
                                                      : LanguageTextIDs::START_INSTRUCTIONS));
    ShowLevelAndExplanation();

    if (!UserManager::Instance().currentUser()) {
        ShowWithHighscore(0);
        return;
    }
    _elements.Reset();
    ViewsManager::Instance().DisableInteractionWhileLoading();
    StatisticsManager* statistics = &StatisticsManager::Instance();
    // Subscribes before asking, so that the answer cannot come before there is a listener.
    SubscribeOnce(statistics, &StatisticsManager::OnHighscoreReceived,
                  [this, statistics] { ShowWithHighscore(statistics->highscore()); });
    statistics->GetHighscore(game.gametype());
}

void GameStartView::ShowWithHighscore(int highscore)
{
    SetText(FindChild(_content, "GameStartItem_Highscore/ValuePanel/ValueText"), QString::number(highscore));
    // Takes the loading overlay away, and keeps the lock.
    ViewsManager::Instance().DisableInteraction();
    ShowElements();
}

void GameStartView::ShowLevelAndExplanation()
{
    const GamesManager& games = GamesManager::Instance();
    QString explanationId = LanguageTextIDs::GAME_START_PREFIX + games.selectedGame()->id();
    int level = games.GetSelectedGameDifficulty();
    bool adjustable = !games.inDailyTest();

    const GameModule& game = games.selectedGame()->module();
    // Comes first, so that the phase and the level below are read after an expired wait has been
    // dropped.
    game.ForgetExpiredWait();
    // A due phase has its own text: its name is added to the id after an underscore. An empty
    // phase keeps the game's general text.
    if (const QString phase = game.DuePhase(); !phase.isEmpty())
        explanationId += '_' + phase;
    // Zero means that the module leaves the level open. Any other value replaces the chosen level,
    // also in the daily test, and makes the row unadjustable.
    if (const int fixed = game.FixedDifficulty()) {
        level = fixed;
        adjustable = false;
    }
    ShowLevel(FindChild(_content, "GameStartItem_Level"), level, adjustable);
    SetText(FindChild(_content, "ExplanationText"), LanguageText(explanationId));
}

void GameStartView::GoBack()
{
    ReportClick("BackButton");
    LeaveTo(GamesManager::Instance().inDailyTest() ? DAILY_TEST_VIEW : SELECT_GAME_VIEW);
}

void GameStartView::HandleStartButtonClicked()
{
    ReportClick("StartButton");
    // The same test picks the button's label in Show; keep the two alike, or the label announces
    // another screen than the one that follows.
    if (GamesManager::Instance().hasPlayedCurrentGame())
        LeaveTo(COUNTDOWN_VIEW);
    else
        Visit(GAME_INSTRUCTIONS_VIEW);
}

} // namespace zintari
