/*
 * Carries a game from its opening to the submitted result. Show starts the music, reports the
 * start and listens for what becomes of the score. AdvanceOrFinishGame moves from question to
 * question and, after the last, submits the results through GameRules. StatisticsManager's answer,
 * submitted or refused, then picks the next screen by way of LeaveFinishedGame. The pause popup
 * may still be opening when the game ends, so both FinishGame and HideElements dismiss it.
 */
#include "gameflow/play/GameView.h"

#include "device/analytics/AnalyticsManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/language/LanguageManager.h"
#include "framework/popups/PopupsManager.h"
#include "framework/timer/Timer.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/play/GameRules.h"
#include "gameflow/play/PausePopup.h"
#include "online/statistics/StatisticsManager.h"

namespace zintari {

namespace {

constexpr QLatin1String PAUSE_BUTTON{"TopBar/PauseButton"};
constexpr QLatin1String GAME_TITLE_TEXT{"TopBar/GameTitleText"};
constexpr QLatin1String PROGRESS_TEXT{"TopBar/ProgressText"};
constexpr QLatin1String INSTRUCTIONS_TEXT{"InstructionsText"};

// The game runs on while the pause popup opens, so it can end meanwhile; it ends as it would have
// without the popup, which then goes.
void DismissOpeningPause()
{
    // The cast gives null when no popup is open or another kind is on top, and then nothing
    // happens.
    if (auto* pause = qobject_cast<PausePopup*>(PopupsManager::Instance().topmostPopup()))
        pause->GiveWayToTheEnd();
}

} // namespace

void GameView::Init()
{
    View::Init();
    _elements = ElementStages{FindAll({PAUSE_BUTTON, GAME_TITLE_TEXT, PROGRESS_TEXT, INSTRUCTIONS_TEXT})};
}

void GameView::Show()
{
    View::Show();
    AudioManager::Instance().PlayMusic(AudioIDs::MUSIC_THINKING);

    const GamesManager& games = GamesManager::Instance();
    const QString title = games.selectedGame()->title();
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.LogEvent("GameProgression", "GameStarted", title, 1);
    analytics.TrackView(title, "start", "", title, "[index]");
    // Progress 0 is the first step, so the daily test itself is reported as started there and not
    // at later steps.
    if (games.inDailyTest() && games.dailyTestProgress() == 0)
        analytics.LogEvent("GameProgression", "GameStarted", LanguageText(LanguageTextIDs::DAILY_TEST), 1);

    SetText(Find(GAME_TITLE_TEXT), title);
    SetText(Find(PROGRESS_TEXT), {});
    SubscribeOnce(&StatisticsManager::Instance(), &StatisticsManager::OnScoreSubmitted,
                  &GameView::HandleScoreSubmitted);
    SubscribeOnce(&StatisticsManager::Instance(), &StatisticsManager::OnScoreRefused,
                  &GameView::HandleScoreRefused);
}

void GameView::Hide()
{
    View::Hide();
    // The timer is shared with other games, so it must not run on after this view has gone.
    Timer::Instance().StopTimer();
    AudioManager::Instance().ToggleTimerTick(false);
    AudioManager::Instance().StopMusic();
}

void GameView::GoBack()
{
    OpenPausePopup();
}

void GameView::HandlePauseButtonClicked()
{
    ReportGameClick("PauseButton");
    OpenPausePopup();
}

void GameView::ReportGameClick(const QString& controlName)
{
    ViewsManager::Instance().ReportLabelledClick("View." + GamesManager::Instance().selectedGame()->title() +
                                                 '.' + controlName);
}

void GameView::HideElements(Action next)
{
    DismissOpeningPause();
    AudioManager::Instance().StopMusic();
    PlaySound(AudioIDs::END_OF_THINKING_MUSIC);
    View::HideElements(std::move(next));
}

void GameView::LeaveFinishedGame(const QString& viewName)
{
    LeaveTo(viewName);
}

void GameView::HandleScoreSubmitted()
{
    LeaveFinishedGame(GAME_END_VIEW);
}

void GameView::HandleScoreRefused()
{
    // Outside the daily test the end screen still follows, and tells that the score was not saved.
    LeaveFinishedGame(GamesManager::Instance().inDailyTest() ? DAILY_TEST_VIEW : GAME_END_VIEW);
}

void GameView::EnablePause()
{
    ViewsManager::Instance().EnableInteraction();
}

void GameView::SetInstructions(const QString& textId)
{
    SetText(Find(INSTRUCTIONS_TEXT), textId.isEmpty() ? QString() : LanguageText(textId));
}

void GameView::ShowProgress(const GameRules& rules)
{
    // The progress is an index from 0, so index 2 of 8 shows as 3/8.
    ShowProgress(rules.questionsProgress() + 1, rules.questionsAmount());
}

void GameView::ShowProgress(int number, int amount)
{
    SetText(Find(PROGRESS_TEXT), QStringLiteral("%1/%2").arg(number).arg(amount));
}

void GameView::FinishGame(GameRules& rules)
{
    DismissOpeningPause();
    // Locks input before the submission, so that the player cannot act on the finished game while
    // the score is on its way.
    ViewsManager::Instance().DisableInteractionWhileLoading();
    rules.SubmitResults();
}

bool GameView::AdvanceOrFinishGame(GameRules& rules)
{
    // Tested before advancing: of 8 questions index 7 is the last, and advancing first would
    // finish the game at index 6 with one question unasked.
    if (rules.isCompleted()) {
        FinishGame(rules);
        return false;
    }
    rules.AdvanceToNextQuestion();
    return true;
}

void GameView::OpenPausePopup()
{
    PopupsManager::Instance().GetPopupInstance<PausePopup>(ResourcePaths::PAUSE_POPUP)->Open(false);
}

} // namespace zintari
