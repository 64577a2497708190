#include "gameflow/dailytest/DailyTestView.h"

#include "device/analytics/AnalyticsManager.h"
#include "engine/Engine.h"
#include "framework/language/LanguageManager.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GameBadge.h"

namespace zintari {

void DailyTestView::Show()
{
    View::Show();
    GamesManager& games = GamesManager::Instance();
    games.setInDailyTest(true);
    games.PrepareDailyTest();
    const int progress = games.dailyTestProgress();

    QQuickItem* level = Find("CenterPanel/ContentPanel/GameStartItem_Level");
    QQuickItem* levelValue = FindChild(level, "ValuePanel/ValueText");
    QQuickItem* caption = Find("BottomPanel/ContinueButton/Text");
    SetText(levelValue, DifficultyName(games.dailyTestAsGame().difficulty()));
    SetText(caption, LanguageText(progress == 0 ? LanguageTextIDs::START : LanguageTextIDs::CONTINUE));

    _elements = ElementStages{{Find("CenterPanel/ContentPanel/HeaderText"), level},
                              NamedChildren(Find("BottomPanel")) << FindChild(level, "LabelText"),
                              topBarButtons() << levelValue << caption};
    for (const Game* game : games.dailyTestGames()) {
        AddStep(*game);
        game->setDifficulty(Game::MIN_DIFFICULTY);
    }
    // A screen left open overnight, or in the background, shows the day's test as soon as it is back;
    // one that was on its way out goes where it was going.
    _leaving = false;
    Subscribe(&Engine::Current(), &Engine::OnApplicationPause, [this](bool paused) {
        if (!paused && !_leaving && ShowsAnEarlierDay())
            LeaveTo(DAILY_TEST_VIEW);
    });
    ShowElements();

    AnalyticsManager::Instance().TrackView("dagelijkse_test", "stap" + QString::number(progress + 1), "",
                                           games.dueDailyTestGame()->title(), "[index]");
    ViewsManager::Instance().EnableInteraction();
}

void DailyTestView::Hide()
{
    View::Hide();
    _dailyTestItems.Clear();
}

void DailyTestView::HandleContinueButtonClicked()
{
    ReportClick("ContinueButton");
    // Yesterday's test is over: its step would be played for nothing, and its last one would open
    // today's test once more. Judged once the screen is gone, as the tablet can be put away meanwhile.
    HideElements([] {
        if (ShowsAnEarlierDay()) {
            ViewsManager::Instance().ShowView(DAILY_TEST_VIEW);
            return;
        }
        GamesManager& games = GamesManager::Instance();
        games.setSelectedGame(games.dueDailyTestGame());
        ViewsManager::Instance().ShowView(GAME_START_VIEW);
    });
}

void DailyTestView::HideElements(Action next)
{
    // The screen can be left while it still comes in, and the end of that would unlock input again.
    CancelTimedCalls();
    _leaving = true;
    View::HideElements(std::move(next));
}

bool DailyTestView::ShowsAnEarlierDay()
{
    return GamesManager::Instance().dailyTestDate() < Now().date();
}

void DailyTestView::AddStep(const Game& game)
{
    const int stepIndex = _dailyTestItems.size();
    const int progress = GamesManager::Instance().dailyTestProgress();
    QQuickItem* row =
        _dailyTestItems.Add(ResourcePaths::DAILY_TEST_ITEM, Find("CenterPanel/ContentPanel/GamesPanel"));
    QQuickItem* label = FindChild(row, "LabelText");
    QQuickItem* value = FindChild(row, "ValuePanel/ValueText");

    ShowGameOn(row, game);
    SetText(label, LanguageText(LanguageTextIDs::STEP) + ' ' + QString::number(stepIndex + 1));
    SetText(value, game.title());
    SetProperty(row, "completed", stepIndex < progress);
    SetProperty(row, "locked", stepIndex > progress);
    _elements.Add({{row}, {label, FindChild(row, "IconCompleted")}, {value}});
}

} // namespace zintari
