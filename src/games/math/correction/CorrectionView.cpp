/*
 * Drives the question loop of the screen, mostly through signals. The expanded card asks the first
 * question, the finished reveal opens the buttons, and a tap or a time-out closes them and starts
 * the card's feedback. After that comes the feedback of the tapped button, if there is one, then
 * the hiding of the equation, and then the next question or the end of the game. The rules live in
 * CorrectionManager; the view holds only the tapped button and its outcome.
 */
#include "games/math/correction/CorrectionView.h"

#include "framework/audio/AudioManager.h"
#include "framework/language/LanguageTextIDs.h"
#include "framework/timer/Timer.h"
#include "games/math/correction/CorrectionFeedbackButton.h"
#include "games/math/correction/CorrectionItem.h"
#include "games/math/correction/CorrectionManager.h"

namespace zintari {

namespace {

CorrectionManager& Rules()
{
    return CorrectionManager::Instance();
}

} // namespace

void CorrectionView::Init()
{
    GameView::Init();
    _correctionItem = Find<CorrectionItem>("CenterPanel/CorrectionItem");
    _answerPanel = Find("BottomPanel");
    _correctButton = Find<CorrectionFeedbackButton>("BottomPanel/CorrectButton");
    _incorrectButton = Find<CorrectionFeedbackButton>("BottomPanel/IncorrectButton");
    _elements.Add({{_correctButton, _incorrectButton}}).AlsoLeaving({_correctionItem});
}

void CorrectionView::Show()
{
    GameView::Show();
    // The level must be set before the first AskQuestion, which draws an equation from it.
    Rules().PrepareNewGame();
    SetInstructions(LanguageTextIDs::CORRECTION_INSTRUCTIONS);
    _correctionItem->Show();
    // A game left during feedback can leave a button behind, which a time-out in the new game
    // would then take for a tap.
    _selectedButton = nullptr;
    for (CorrectionFeedbackButton* button : {_correctButton, _incorrectButton}) {
        button->Show();
        Subscribe(button, &CorrectionFeedbackButton::OnFeedbackAnimationCompleted,
                  &CorrectionView::ClearQuestion);
    }

    Subscribe(_correctionItem, &CorrectionItem::OnExpansionCompleted, &CorrectionView::AskQuestion);
    Subscribe(_correctionItem, &CorrectionItem::OnRevealFullEquationCompleted, &CorrectionView::OpenQuestion);
    Subscribe(&Rules(), &CorrectionManager::OnQuestionTimedOut, &CorrectionView::CloseQuestion);
    Subscribe(_correctionItem, &CorrectionItem::OnFeedbackAnimationCompleted,
              &CorrectionView::ShowButtonFeedback);
    Subscribe(_correctionItem, &CorrectionItem::OnHideFullEquationCompleted,
              &CorrectionView::ContinueOrEndGame);

    // Started after the subscriptions, because the end of the expansion is what asks the first
    // question.
    _correctionItem->StartExpandAnimation();
    EnablePause();
    SetInputEnabled(_answerPanel, false);
    ShowElements();
}

void CorrectionView::Hide()
{
    GameView::Hide();
    Rules().CleanupGame();
}

void CorrectionView::AskQuestion()
{
    ShowProgress(Rules());
    Rules().GenerateRandomEquation();
    _correctionItem->RevealEquation();
}

void CorrectionView::OpenQuestion()
{
    // The buttons open only once the shown result is complete, so nobody can answer a half-typed
    // sum.
    SetInputEnabled(_answerPanel, true);
    Rules().RecordTime();
    AudioManager::Instance().ToggleTimerTick(true);
}

void CorrectionView::Answer(CorrectionFeedbackButton* button)
{
    ReportClick(button->objectName());
    // Stopped before scoring, so that the bonus uses the moment of the tap and no time-out follows
    // during the feedback.
    Timer::Instance().StopTimer();
    _selectedButton = button;
    _selectedButton->DisplayAsSelected();
    _answeredCorrectly = Rules().AnswerQuestion(button == _correctButton);
    CloseQuestion();
}

void CorrectionView::CloseQuestion()
{
    // Closing the buttons at once keeps a second tap from scoring the same question again.
    SetInputEnabled(_answerPanel, false);
    _correctionItem->StartFeedbackAnimation();
}

void CorrectionView::ShowButtonFeedback()
{
    if (_selectedButton)
        _selectedButton->StartFeedbackAnimation(_answeredCorrectly);
    else
        ClearQuestion();
}

void CorrectionView::ClearQuestion()
{
    // Taking the button and clearing the field in one step leaves null for the next question,
    // which a time-out depends on.
    if (CorrectionFeedbackButton* button = std::exchange(_selectedButton, nullptr))
        button->DisplayAsDefault();
    _correctionItem->HideEquation();
}

void CorrectionView::ContinueOrEndGame()
{
    if (AdvanceOrFinishGame(Rules()))
        AskQuestion();
}

} // namespace zintari
