/*
 * Carries a list from its opening slots to the end of its time. ShowList adds a card and a name
 * slot for each grocery and hands over to the subclass when the last slot has opened; StartTime,
 * for the subclass to call, then brings on the clock and the skip button. Running out of time and
 * a confirmed skip meet in EndTime, which stops everything before it tells the subclass.
 */
#include "games/memory/groceries/GroceriesView.h"

#include "framework/audio/AudioManager.h"
#include "framework/language/LanguageTextIDs.h"
#include "framework/timer/Timer.h"
#include "framework/views/ViewsManager.h"

namespace zintari {

namespace {

constexpr QLatin1String GROCERIES_IMAGE_ITEM{"GameViews/Groceries/GroceriesImageItem"};
constexpr QLatin1String GROCERIES_NAME_ITEM{"GameViews/Groceries/GroceriesNameItem"};

constexpr float TIMER_TICK_THRESHOLD = 9;

} // namespace

void GroceriesView::Init()
{
    GameView::Init();
    _skipButton = Find(_skip.buttonPath);
    _timerItem = Find<TimerItem>("TopBar/TimerItem");
    _timerItem->Init(TimerItem::TimerType::REMAINING);
    _elements.AlsoLeaving({_timerItem});
}

void GroceriesView::Hide()
{
    GameView::Hide();
    if (_skipQuestion)
        _skipQuestion->Close();
    _maySkip = false;
    _imageItems.Clear();
    _nameItems.Clear();
}

void GroceriesView::HandleSkipButtonClicked()
{
    ReportGameClick("SkipButton");
    // The flag decides, not the button's visibility: it is set by StartTime and cleared by
    // StopTime and Hide, so a click on a button that is still leaving asks nothing.
    if (!_maySkip)
        return;
    _skipQuestion = ViewsManager::Instance().ShowConfirmPopup(_skip.titleId, _skip.messageId,
                                                              LanguageTextIDs::CANCEL, LanguageTextIDs::OK);
    Subscribe(_skipQuestion.data(), &ConfirmPopup::OnConfirmed, &GroceriesView::HandleSkipConfirmed);
}

void GroceriesView::HideElements(Action next)
{
    for (GroceriesNameItem* slot : _nameItems)
        HideElement(slot);
    GameView::HideElements(std::move(next));
}

void GroceriesView::HandleSkipConfirmed()
{
    _skipButton->setVisible(false);
    EndTime();
}

void GroceriesView::ShowList(FlippableItem::Side side)
{
    float delay = ExpandingItem::DEFAULT_DELAY_PANEL_1;
    for (const Grocery& grocery : Rules().currentGroceries()) {
        _imageItems.Add(GROCERIES_IMAGE_ITEM, Find("CenterPanel/ImagesPanel"))->Show(grocery.imageID(), side);
        GroceriesNameItem* slot = _nameItems.Add(GROCERIES_NAME_ITEM, Find("CenterPanel/NamesPanel"));
        slot->Show(grocery.imageID());
        slot->setExpansionDelay(delay);
        slot->StartExpandAnimation();
        // Each slot opens later than the one before it, so the end of the last one's expansion
        // stands for them all. The list must therefore hold at least one grocery.
        delay += ExpandingItem::DEFAULT_MULTI_ITEM_DELAY;
    }
    SubscribeOnce(_nameItems.last(), &ExpandingItem::OnExpansionCompleted,
                  &GroceriesView::HandleNameItemsExpanded);
    SubscribeOnce(&Timer::Instance(), &Timer::OnTimerTimedOut, &GroceriesView::EndTime);

    _timerItem->Show();
    _timerItem->ToggleDisplay(false);
    _skipButton->setVisible(false);
    ShowElements();
    EnablePause();
}

void GroceriesView::StartTime()
{
    // The ticking covers only the end of the time: with 60 seconds remaining it starts after 51,
    // for the last 9.
    After(Timer::Instance().remainingTime() - TIMER_TICK_THRESHOLD,
          [] { AudioManager::Instance().ToggleTimerTick(true); });
    Rules().RecordTime();
    _timerItem->ToggleDisplay(true);
    PopIn(_timerItem);
    _maySkip = true;
    _skipButton->setVisible(true);
    PopIn(_skipButton);
}

void GroceriesView::StopTime()
{
    Timer::Instance().StopTimer();
    AudioManager::Instance().ToggleTimerTick(false);
    _maySkip = false;
    HideElement(_skipButton);
    // The time can run out while the question is open. Closing it keeps a late confirmation from
    // ending the time twice.
    if (_skipQuestion) {
        _skipQuestion->Close();
        // A question that was still opening has left input locked.
        EnablePause();
    }
}

void GroceriesView::EndTime()
{
    StopTime();
    HandleTimeEnded();
}

} // namespace zintari
