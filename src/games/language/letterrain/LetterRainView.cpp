/*
 * Shows the hidden word and its scattered letter tiles, and turns the signals of LetterRainManager
 * into changes on screen. Tile i holds letter i of the word, so a revealed index also names the
 * tile to remove. A question ends with a full word, a wrong letter or a time-out. All three arrive
 * at HandleFeedbackEnd, which hides the word and, after a pause, starts the next question or lets
 * the game finish.
 */
#include "games/language/letterrain/LetterRainView.h"

#include "engine/Random.h"
#include "framework/audio/AudioManager.h"
#include "framework/language/LanguageManager.h"
#include "games/language/letterrain/LetterItem.h"
#include "games/language/letterrain/LetterRainManager.h"
#include "games/language/letterrain/LetterRainWordItem.h"

namespace zintari {

namespace {

constexpr float ANSWER_FEEDBACK_DURATION = 2;
// Runs from the same moment as SHOW_WORD_DELAY, so the solution stays up for 2.5 - 1 = 1.5 before
// the feedback ends.
constexpr float TIME_OUT_FEEDBACK_DURATION = 2.5F;
constexpr float SHOW_WORD_DELAY = 1;
constexpr float NEXT_QUESTION_DELAY = 1.5F;

LetterRainManager& Rules()
{
    return LetterRainManager::Instance();
}

} // namespace

void LetterRainView::Init()
{
    GameView::Init();
    _wordItem = Find<LetterRainWordItem>("CenterPanel/LetterRainWordItem");
    _feedbackText = _wordItem->Find("FeedbackText");
    _letterItems = ChildrenOfType<LetterItem>(Find("CenterPanel/LetterItems"));
    _feedbackIcons = FeedbackIcons(this);
    _elements.AlsoLeaving({_wordItem});
}

void LetterRainView::Show()
{
    GameView::Show();
    // Must come first: it selects the level, and wordLength() below depends on that.
    Rules().PrepareNewGame();
    // Tiles beyond the word's length are never grown by StartQuestion, so they stay invisible at
    // scale 0.
    for (LetterItem* tile : _letterItems)
        SetLocalScale(tile, 0);
    _feedbackText->setVisible(false);
    _feedbackIcons.Reset();
    _wordItem->Show(Rules().wordLength());
    SetInstructions(LanguageTextIDs::LETTER_RAIN_INSTRUCTIONS);
    ShowProgress(Rules());

    // The subscriptions are in place before the expansion starts, because StartQuestion makes the
    // rules emit OnWordChanged at once.
    Subscribe(&Rules(), &LetterRainManager::OnWordChanged,
              [this] { _wordItem->ShowWord(Rules().partialWord()); });
    // Reveals stop at the first tap, so the tile for this index has not been tapped away yet.
    Subscribe(&Rules(), &LetterRainManager::LetterRevealed,
              [this](int index) { _letterItems.at(index)->Hide(); });
    Subscribe(&Rules(), &LetterRainManager::LetterClicked, &LetterRainView::HandleLetterClicked);
    Subscribe(&Rules(), &LetterRainManager::QuestionTimedOut, &LetterRainView::HandleQuestionTimedOut);
    SubscribeOnce(_wordItem, &ExpandingItem::OnExpansionCompleted, &LetterRainView::StartQuestion);
    _wordItem->StartExpandAnimation();
    EnablePause();
    ShowElements();
}

void LetterRainView::Hide()
{
    GameView::Hide();
    // Stops the timer and the pending reveals, which would otherwise go on after the screen is
    // left.
    Rules().CleanupGame();
}

void LetterRainView::StartQuestion()
{
    Rules().PrepareQuestion();
    _wordItem->StartQuestionReveal();
    QList<int> spots;
    for (int i = 0; i < Rules().wordLength(); ++i) {
        // Draws a spot that no earlier tile has taken. Even the tenth tile finds one, as there are
        // 11.
        const int spot = RandomIntWhere(0, std::ssize(LetterRainManager::LETTER_POSITIONS),
                                        [&spots](int drawn) { return !spots.contains(drawn); });
        spots.append(spot);
        SetLocalPosition(_letterItems.at(i), LetterRainManager::LETTER_POSITIONS.at(spot));
        _letterItems.at(i)->SetText(Rules().currentWord().at(i));
        _letterItems.at(i)->Show();
    }
    ShowProgress(Rules());
}

void LetterRainView::HandleLetterClicked(const QString& letter)
{
    // Taps fill the word from left to right, skipping letters already given away, whichever tile
    // is tapped.
    _wordItem->ReplaceFirstBlank(letter);
    const QString& answer = _wordItem->FullWord();
    if (!answer.contains(LetterRainManager::BLANK)) {
        // The rules play the verdict sound here. No tiles need hiding, since a word without blanks
        // has used them all.
        ShowVerdict(Rules().ValidateLetterRainAnswer(answer));
    } else if (!Rules().ValidateLastLetterRainLetter(answer)) {
        // A wrong letter ends the question before the word is full. ValidateLetterRainAnswer is
        // not called then, so the sound has to be played here.
        PlaySound(AudioIDs::INCORRECT);
        ShowVerdict(false);
        HideLetterItems();
    }
}

void LetterRainView::HandleQuestionTimedOut()
{
    // Only the tile of the first letter is still up. It stops taking taps at once but stays
    // visible until the word is shown.
    for (LetterItem* tile : _letterItems)
        tile->Disable();
    _feedbackIcons.ShowWithSound(false);
    After(SHOW_WORD_DELAY, [this] {
        HideLetterItems();
        _wordItem->ShowWord(Rules().currentWord());
    });
    After(TIME_OUT_FEEDBACK_DURATION, &LetterRainView::HandleFeedbackEnd);
}

void LetterRainView::ShowVerdict(bool correct)
{
    _feedbackIcons.Show(correct);
    SetText(_feedbackText,
            LanguageText(LanguageTextIDs::LETTER_RAIN_FEEDBACK_PREFIX) + Rules().currentWord());
    _feedbackText->setVisible(!correct);
    After(ANSWER_FEEDBACK_DURATION, &LetterRainView::HandleFeedbackEnd);
}

void LetterRainView::HandleFeedbackEnd()
{
    _wordItem->ResetTimeBar();
    _feedbackIcons.Hide();
    _feedbackText->setVisible(false);
    _wordItem->StartQuestionHide();
    // The pause leaves time for the word to hide. Together with the feedback, a verdict takes 2 +
    // 1.5 = 3.5 until the game moves on, and a time-out 2.5 + 1.5 = 4.
    After(NEXT_QUESTION_DELAY, [this] {
        if (AdvanceOrFinishGame(Rules()))
            StartQuestion();
    });
}

void LetterRainView::HideLetterItems()
{
    for (LetterItem* tile : _letterItems)
        tile->Hide();
}

} // namespace zintari
