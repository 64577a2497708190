/*
 * Runs the recall phase, in which typed names are judged by the rules and correct ones turn up
 * their card and name. Once the time is up the remaining groceries are uncovered in the same way.
 * Both paths come together in ContinueAfterFeedback, which finishes the game, uncovers the next
 * card or opens the field again.
 */
#include "games/memory/groceries/Groceries2View.h"

#include "engine/Engine.h"
#include "framework/language/LanguageTextIDs.h"

namespace zintari {

namespace {

constexpr float INCORRECT_FEEDBACK_DURATION = 0.7F;
constexpr float CONTINUE_AFTER_FEEDBACK_DELAY = 0.3F;
constexpr float CONTINUE_AFTER_COMPLETION_DELAY = 1;

} // namespace

Groceries2View::Groceries2View()
    : GroceriesView({"SkipButton", LanguageTextIDs::GROCERIES_2_SKIP_POPUP_TITLE,
                     LanguageTextIDs::GROCERIES_2_SKIP_POPUP_MESSAGE})
{}

void Groceries2View::Init()
{
    GroceriesView::Init();
    _inputField = Find("InputField");
    _feedback = FeedbackIcons(this);
    _elements.Add({{_inputField}});
}

void Groceries2View::Show()
{
    GroceriesView::Show();
    Rules().PrepareScheduledGame();
    SetInstructions(LanguageTextIDs::GROCERIES_INSTRUCTIONS_2);
    _skippedOrTimedOut = false;
    _feedback.Reset();
    SetText(_inputField, {});
    SetAnswering(false);
    ShowList(FlippableItem::Side::BACK);
}

void Groceries2View::HandleNameItemsExpanded()
{
    StartTime();
    SetAnswering(true);
}

void Groceries2View::HandleInputFieldEditEnded()
{
    const QString answer = TextOf(_inputField);
    // An edit can also end because the field loses the focus, so an answer counts only while the
    // field is open and has text in it.
    if (!_answering || answer.isEmpty())
        return;

    SetAnswering(false);
    const bool correct = Rules().ValidateGroceryName(answer);
    _feedback.Show(correct);
    if (correct)
        RevealLastAnswer(false);
    else
        After(INCORRECT_FEEDBACK_DURATION, &Groceries2View::ContinueAfterFeedback);
}

void Groceries2View::HandleTimeEnded()
{
    // Read before SetAnswering clears it. Feedback that is still running ends in
    // ContinueAfterFeedback by itself and will find the flag set there; a second call from here
    // would start a second chain of uncovering.
    const bool feedbackRuns = !_answering;
    _skippedOrTimedOut = true;
    // Closed before the focus is cleared, so that a half-typed name is not judged if this ends the
    // edit.
    SetAnswering(false);
    Engine::Current().ClearFocus();
    if (!feedbackRuns)
        ContinueAfterFeedback();
}

void Groceries2View::SetAnswering(bool answering)
{
    _answering = answering;
    SetInputEnabled(_inputField, answering);
    if (answering)
        _inputField->forceActiveFocus();
}

void Groceries2View::RevealLastAnswer(bool uncovered)
{
    // One index serves the card and the name slot, as both lists follow the order of the
    // groceries.
    GroceriesImageItem* card = _imageItems[Rules().lastAnswerIndex()];
    GroceriesNameItem* slot = _nameItems[Rules().lastAnswerIndex()];
    // Card, name, a short pause, then the next step: each event starts the one after it, and both
    // are subscribed to before the flip sets them off.
    SubscribeOnce(card, &FlippableItem::OnFlipToFrontCompleted,
                  [slot, uncovered] { slot->RevealAsCorrect(uncovered); });
    SubscribeOnce(slot, &GroceriesNameItem::OnTextAndIconRevealCompleted,
                  [this] { After(CONTINUE_AFTER_FEEDBACK_DELAY, &Groceries2View::ContinueAfterFeedback); });
    card->FlipToFront();
}

void Groceries2View::ContinueAfterFeedback()
{
    SetText(_inputField, {});
    _feedback.Hide();
    // Asked first, and again after each uncovered card, so the uncovering goes on one card at a
    // time until the rules call the list complete.
    if (Rules().isCompleted()) {
        StopTime();
        After(CONTINUE_AFTER_COMPLETION_DELAY, [] { FinishGame(Rules()); });
    } else if (_skippedOrTimedOut) {
        Rules().PopNextRemainingAnswer();
        RevealLastAnswer(true);
    } else {
        SetAnswering(true);
    }
}

} // namespace zintari
