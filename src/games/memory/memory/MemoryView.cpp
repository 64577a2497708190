/*
 * Runs a game as a chain of card turns, in which the start or end of one turn brings on the next
 * step. The cards are turned up one by one, studied and turned down; then the target asks for a
 * picture, the selected card is judged, the right one is shown, and that card and the target turn
 * back before the next question. The panel takes input only from when the target lies face up
 * until a card is selected.
 */
#include "games/memory/memory/MemoryView.h"

#include "framework/audio/AudioManager.h"
#include "framework/language/LanguageManager.h"
#include "games/memory/memory/MemoryManager.h"
#include "games/memory/memory/MemoryTargetItem.h"

namespace zintari {

namespace {

constexpr QLatin1String MEMORY_ANSWER_ITEM{"GameViews/Memory/MemoryAnswerItem"};

constexpr float GAME_START_DELAY = 1;
constexpr float PREVIEW_FLIP_DELAY = 2;
constexpr float FLIP_CORRECT_TO_FRONT_DELAY = 0;
constexpr float FLIP_CORRECT_TO_BACK_DELAY = 1;

MemoryManager& Rules()
{
    return MemoryManager::Instance();
}

} // namespace

void MemoryView::Init()
{
    GameView::Init();
    _targetItem = Find<MemoryTargetItem>("CenterPanel/MemoryTargetItem");
    _targetNameText = Find("CenterPanel/TargetNamePanel/TargetNameText");
    _answerItemsPanel = Find("CenterPanel/AnswerItemsPanel");
    _elements.Add({{_targetItem, Find("CenterPanel/TargetNamePanel")}});
}

void MemoryView::Show()
{
    GameView::Show();
    Rules().PrepareNewGame();
    SetInstructions(LanguageTextIDs::MEMORY_INSTRUCTIONS_1);
    SetInputEnabled(_answerItemsPanel, false);
    _targetItem->Show(_targetNameText);
    ShowElements();
}

void MemoryView::Hide()
{
    GameView::Hide();
    _answerItems.Clear();
}

void MemoryView::HandleElementsShown()
{
    DealCards();
    EnablePause();
}

void MemoryView::HideElements(Action next)
{
    for (MemoryAnswerItem* card : _answerItems)
        HideElement(card);
    GameView::HideElements(std::move(next));
}

void MemoryView::DealCards()
{
    // The delays are 1, 3, 5 and so on, so that one card turns at a time; with six cards the last
    // waits 11.
    float delay = GAME_START_DELAY;
    for (const QString& imageID : Rules().currentImageIDs()) {
        MemoryAnswerItem* card = _answerItems.Add(MEMORY_ANSWER_ITEM, _answerItemsPanel);
        card->Show();
        // The card is already in the list here, so its size numbers the cards from 1.
        card->SetContent(_answerItems.size(), imageID);
        Subscribe(card, &MemoryAnswerItem::OnAnswerItemSelected, &MemoryView::HandleAnswerItemSelected);
        SubscribeOnce(card, &FlippableItem::OnFlipToFrontCompleted, [this, imageID] {
            PlaySound(AudioIDs::BUTTON_CLICK);
            SetText(_targetNameText, ImageName(imageID));
        });
        card->setFlipDelay(delay);
        card->FlipToFront();
        PopIn(card);
        delay += PREVIEW_FLIP_DELAY;
    }
    // The last card has the longest delay, so the study starts when all of them lie face up.
    SubscribeOnce(_answerItems.last(), &FlippableItem::OnFlipToFrontCompleted, &MemoryView::StartStudyTime);
}

void MemoryView::StartStudyTime()
{
    // A delay of 6 gives ticks at 0 to 5, and the first card turns down at 6.
    for (int second = 0; second < static_cast<int>(Rules().delay()); ++second)
        After(static_cast<float>(second), [] { PlaySound(AudioIDs::TIMER_TICK); });

    float delay = Rules().delay();
    for (MemoryAnswerItem* card : _answerItems) {
        card->setFlipDelay(delay);
        card->FlipToBack();
        delay += FlippableItem::DEFAULT_MULTI_ITEM_DELAY;
    }
    SubscribeOnce(_answerItems.first(), &FlippableItem::OnFlipToBackStarted, [this] {
        SetText(_targetNameText, {});
        SetInstructions({});
    });
    // The first card to turn ends the study and clears its texts, but the question waits for the
    // last, so that the target does not turn up earlier.
    SubscribeOnce(_answerItems.last(), &FlippableItem::OnFlipToBackStarted, &MemoryView::AskFirstQuestion);
}

void MemoryView::AskFirstQuestion()
{
    // Subscribed before the question is asked, to catch its first turn, and only once, so that
    // later questions leave the instructions alone.
    SubscribeOnce(_targetItem, &FlippableItem::OnFlipToFrontStarted, [this] {
        SetInstructions(LanguageTextIDs::MEMORY_INSTRUCTIONS_2);
        ShowProgress(Rules());
    });
    AskQuestion();
}

void MemoryView::AskQuestion()
{
    // Input and time begin together when the picture is fully visible, so the turn itself does not
    // count against the player.
    SubscribeOnce(_targetItem, &FlippableItem::OnFlipToFrontCompleted, [this] {
        SetInputEnabled(_answerItemsPanel, true);
        Rules().RecordTime();
    });
    _targetItem->FlipToQuestionImage(Rules().currentQuestionImageID());
}

void MemoryView::HandleAnswerItemSelected(MemoryAnswerItem* selected)
{
    SetInputEnabled(_answerItemsPanel, false);
    const bool answeredCorrectly = Rules().AnswerQuestion(selected->imageID());
    Rules().StopTime(answeredCorrectly);
    if (answeredCorrectly)
        PlaySound(AudioIDs::CORRECT);
    else
        selected->ShowAsIncorrect();

    // The index must still be that of the question just answered, so this comes before the step to
    // the next one in ContinueOrEndGame.
    MemoryAnswerItem* correct = _answerItems[Rules().currentQuestionIndex()];
    SubscribeOnce(correct, &FlippableItem::OnFlipToFrontCompleted,
                  [=, this] { TurnAnswerDown(correct, selected); });
    correct->setFlipDelay(FLIP_CORRECT_TO_FRONT_DELAY);
    correct->FlipToFront();
}

void MemoryView::TurnAnswerDown(MemoryAnswerItem* correct, MemoryAnswerItem* selected)
{
    // The marks stay until the right card starts to turn back. After a right answer both pointers
    // are the same card, and clearing it twice changes nothing.
    SubscribeOnce(correct, &FlippableItem::OnFlipToBackStarted, [correct, selected] {
        correct->ShowAsDefault();
        selected->ShowAsDefault();
    });
    // The two cards turn in step, and the target is the later of them to finish.
    SubscribeOnce(_targetItem, &FlippableItem::OnFlipToBackCompleted, &MemoryView::ContinueOrEndGame);
    for (FlippableItem* card : std::initializer_list<FlippableItem*>{correct, _targetItem}) {
        card->setFlipDelay(FLIP_CORRECT_TO_BACK_DELAY);
        card->FlipToBack();
    }
}

void MemoryView::ContinueOrEndGame()
{
    // Once the game has finished no question is asked, and the chain of turns ends here.
    if (!AdvanceOrFinishGame(Rules()))
        return;
    ShowProgress(Rules());
    AskQuestion();
}

} // namespace zintari
