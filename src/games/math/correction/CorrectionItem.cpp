/*
 * Runs the equation card through one question: collapse, type out, judge, correct and hide. Each
 * step starts the next through a text-completion signal or a delay, and the card's own signals
 * tell its listener when the typing, the feedback and the hiding are done. The texts come from
 * CorrectionManager, so an equation must have been generated before RevealEquation is called.
 */
#include "games/math/correction/CorrectionItem.h"

#include "framework/items/AppearingTextItem.h"
#include "framework/language/LanguageManager.h"
#include "framework/timer/Timer.h"
#include "framework/timer/TimerDisplays.h"
#include "games/math/correction/CorrectionManager.h"

namespace zintari {

namespace {

constexpr float FEEDBACK_START_DELAY = 1;
constexpr float CORRECTNESS_INDICATOR_DISPLAY_DURATION = 1.5F;
constexpr float CORRECT_SOLUTION_DISPLAY_DURATION = 1.5F;

} // namespace

void CorrectionItem::Init()
{
    ExpandingItem::Init();
    SetScalingDirections(ExpansionDirection::HORIZONTAL, ExpansionDirection::VERTICAL);
    _equationText = Find<AppearingTextItem>("Panel1/EquationPanel/EquationText");
    _solutionText = Find<AppearingTextItem>("Panel1/EquationPanel/SolutionText");
    _correctSolutionText = FindChild<AppearingTextItem>(_solutionText, "CorrectSolutionText");
    _crossout = FindChild(_solutionText, "Crossout");
    _feedbackText = Find("FeedbackText");
    _timeBar = Find<TimeBarItem>("Panel2/TimeBarItem");
    _timeBar->Init(TimeBarItem::TimerType::ELAPSED);
}

void CorrectionItem::Show()
{
    // A card that was hidden halfway through a question may still show a crossout or a verdict, so
    // everything is put back before the first equation.
    SetLocalScale(this, 1);
    ShowCollapsed();
    for (AppearingTextItem* text : {_equationText, _solutionText, _correctSolutionText})
        text->Show();
    _timeBar->Show();
    HideFeedback();

    // The shown result starts typing only when the equation has finished, and the card reports the
    // reveal only after both.
    Subscribe(_equationText, &AppearingTextItem::OnRevealTextCompleted,
              [this] { _solutionText->RevealText(false); });
    Subscribe(_solutionText, &AppearingTextItem::OnRevealTextCompleted,
              &CorrectionItem::OnRevealFullEquationCompleted);
    // Of the three texts that HideEquation hides, only the equation's completion is listened to,
    // so the card reports the hiding once.
    Subscribe(_equationText, &AppearingTextItem::OnHideTextCompleted,
              &CorrectionItem::HandleHideEquationTextCompleted);
}

void CorrectionItem::RevealEquation()
{
    const CorrectionManager& rules = CorrectionManager::Instance();
    _equationText->SetText(rules.equationString(), false);
    _solutionText->SetText(rules.presentedSolutionString(), false);
    // The correct solution is filled in for every question, but revealed only when the shown
    // result is wrong.
    _correctSolutionText->SetText(rules.correctSolutionString(), false);
    _equationText->RevealText(false);
}

void CorrectionItem::StartFeedbackAnimation()
{
    After(FEEDBACK_START_DELAY, &CorrectionItem::ShowVerdict);
}

void CorrectionItem::HideEquation()
{
    _solutionText->HideText(true);
    _correctSolutionText->HideText(true);
    _equationText->HideText(false);
    HideFeedback();
}

void CorrectionItem::ShowVerdict()
{
    const bool shownIsRight = CorrectionManager::Instance().presentedSolutionIsCorrect();
    SetText(_feedbackText,
            LanguageText(LanguageTextIDs::CORRECTION_FEEDBACK_PREFIX) +
                LanguageText(shownIsRight ? LanguageTextIDs::CORRECT : LanguageTextIDs::INCORRECT));
    _feedbackText->setVisible(true);
    // A right result ends the feedback here, after 1 + 1.5 = 2.5 in all. A wrong one takes the
    // detour through ShowCorrectSolution and ends after 1 + 1.5 + 1.5 = 4.
    After(CORRECTNESS_INDICATOR_DISPLAY_DURATION, shownIsRight ? &CorrectionItem::OnFeedbackAnimationCompleted
                                                               : &CorrectionItem::ShowCorrectSolution);
}

void CorrectionItem::ShowCorrectSolution()
{
    _crossout->setVisible(true);
    _correctSolutionText->RevealText(true);
    After(CORRECT_SOLUTION_DISPLAY_DURATION, &CorrectionItem::OnFeedbackAnimationCompleted);
}

void CorrectionItem::HideFeedback()
{
    _crossout->setVisible(false);
    _feedbackText->setVisible(false);
}

void CorrectionItem::HandleHideEquationTextCompleted()
{
    emit OnHideFullEquationCompleted();
    Timer& timer = Timer::Instance();
    // The timer gets its own maximum back, so the next question has the same duration as the last.
    timer.SetTimerProperties(timer.maxTimerDuration(), true);
    _timeBar->Show();
}

} // namespace zintari
