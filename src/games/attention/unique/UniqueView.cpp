/*
 * Runs the rounds of a game. ShowField lays out the grid drawn by the rules, a tap is judged and
 * turns the cards down, and the last card to land clears the field and moves the game on.
 * PrepareNewGame has already drawn the first field, so SetupField is called here only between
 * rounds. The panel takes input from ShowField until the first tap, which allows one answer per
 * field.
 */
#include "games/attention/unique/UniqueView.h"

#include "framework/timer/TimerDisplays.h"
#include "framework/views/ViewsManager.h"
#include "games/attention/unique/UniqueManager.h"

namespace zintari {

namespace {

constexpr QLatin1String UNIQUE_ANSWER_ITEM{"GameViews/Unique/UniqueItem"};

constexpr float FEEDBACK_DELAY = 1.5F;

UniqueManager& Rules()
{
    return UniqueManager::Instance();
}

} // namespace

void UniqueView::Init()
{
    GameView::Init();
    _imagesPanel = Find("ImagesPanel");
    _feedbackIcons = FeedbackIcons(this);
    _timerItem = Find<TimerItem>("TopBar/TimerItem");
    _timerItem->Init(TimerItem::TimerType::REMAINING);
}

void UniqueView::Show()
{
    GameView::Show();
    Rules().PrepareNewGame();
    _feedbackIcons.Reset();
    _timerItem->Show();
    _timerItem->ToggleDisplay(false);
    ShowField();
    EnablePause();
}

void UniqueView::Hide()
{
    GameView::Hide();
    _imageItems.Clear();
}

// The field is gone by now, so there is nothing to see out.
void UniqueView::LeaveFinishedGame(const QString& viewName)
{
    ViewsManager::Instance().ShowView(viewName);
}

void UniqueView::ShowField()
{
    ShowProgress(Rules());
    _flipCounter = 0;
    float delay = 0;
    // Empty ids get a card as well, so all 30 cells take part in the flip count. The growing delay
    // makes the cards turn one after another.
    for (const QString& imageID : Rules().grid()) {
        UniqueAnswerItem* card = _imageItems.Add(UNIQUE_ANSWER_ITEM, _imagesPanel);
        card->Show();
        card->SetContent(imageID);
        Subscribe(card, &UniqueAnswerItem::OnAnswerItemSelected, &UniqueView::HandleAnswerItemSelected);
        Subscribe(card, &FlippableItem::OnFlipToBackCompleted, &UniqueView::HandleCardTurnedDown);
        // The card turns down after the same delay.
        card->setFlipDelay(delay);
        card->FlipToFront();
        delay += FlippableItem::DEFAULT_MULTI_ITEM_DELAY;
    }
    SetInputEnabled(_imagesPanel, true);
}

void UniqueView::HandleAnswerItemSelected(UniqueAnswerItem* answerItem)
{
    SetInputEnabled(_imagesPanel, false);
    _feedbackIcons.Show(Rules().CheckAnswer(answerItem->imageID()));
    for (UniqueAnswerItem* card : _imageItems)
        card->FlipToBack();
    After(FEEDBACK_DELAY, [this] { _feedbackIcons.Hide(); });
}

void UniqueView::HandleCardTurnedDown()
{
    // Runs once for each card: with 30 cards the first 29 calls stop here, and the last one ends
    // the round.
    if (++_flipCounter < _imageItems.size())
        return;

    // Comes before the game can finish, as LeaveFinishedGame counts on an empty field.
    _imageItems.Clear();
    if (!AdvanceOrFinishGame(Rules()))
        return;
    Rules().SetupField();
    ShowField();
}

} // namespace zintari
