/*
 * Runs the study phase. The slideshow names the groceries one by one, then the small cards turn up
 * together and the study time starts. When the time ends the cards turn face down, the list is
 * stored for the recall and the end screen opens. Each step waits for the completion event of the
 * one before it.
 */
#include "games/memory/groceries/Groceries1View.h"

#include "framework/audio/AudioManager.h"
#include "framework/language/LanguageTextIDs.h"
#include "games/memory/groceries/GroceriesPreviewItem.h"

namespace zintari {

namespace {

constexpr float SMALL_IMAGES_REVEAL_DELAY = 0.5F;

} // namespace

Groceries1View::Groceries1View()
    : GroceriesView({"BottomPanel/SkipButton", LanguageTextIDs::GROCERIES_1_SKIP_POPUP_TITLE,
                     LanguageTextIDs::GROCERIES_1_SKIP_POPUP_MESSAGE})
{}

void Groceries1View::Init()
{
    GroceriesView::Init();
    _groceriesPreviewItem = Find<GroceriesPreviewItem>("CenterPanel/GroceriesPreviewItem");
}

void Groceries1View::Show()
{
    GroceriesView::Show();
    Rules().PrepareNewGame();
    SetInstructions(LanguageTextIDs::GROCERIES_INSTRUCTIONS_1);
    _groceriesPreviewItem->Show();
    ShowList(FlippableItem::Side::SIDE);
}

void Groceries1View::HandleNameItemsExpanded()
{
    // The index of the slide picks the name slot, so slides and slots have to be in the same
    // order.
    Subscribe(_groceriesPreviewItem, &SlideshowItem::OnSlideShown,
              [this](int index) { _nameItems[index]->RevealName(); });
    Subscribe(_groceriesPreviewItem, &SlideshowItem::OnSlideshowCompleted,
              &Groceries1View::HandlePreviewCompleted);
    _groceriesPreviewItem->PreviewAllImages();
}

void Groceries1View::HandlePreviewCompleted()
{
    FlipCards(SMALL_IMAGES_REVEAL_DELAY, &FlippableItem::FlipToFront);
    // The last card has the longest delay, so once it is up all of them are, and the player gets
    // the full study time.
    SubscribeOnce(_imageItems.last(), &FlippableItem::OnFlipToFrontCompleted, [this] { StartTime(); });
}

void Groceries1View::HandleSkipConfirmed()
{
    PlaySound(AudioIDs::END_OF_THINKING_MUSIC);
    GroceriesView::HandleSkipConfirmed();
}

void Groceries1View::HandleTimeEnded()
{
    PlaySound(AudioIDs::END_OF_THINKING_MUSIC);
    FlipCards(0, &FlippableItem::FlipToBack);
    // The list is stored and the screen left only after the last card has turned face down.
    SubscribeOnce(_imageItems.last(), &FlippableItem::OnFlipToBackCompleted,
                  &Groceries1View::StoreListAndLeave);
}

void Groceries1View::FlipCards(float delay, void (FlippableItem::*flip)())
{
    // The delay grows with each card, which makes them turn in a row: with a start of 0.5 the
    // first waits 0.5 and the third 0.5 plus two item delays. It is set before the flip that has
    // to use it.
    for (GroceriesImageItem* card : _imageItems) {
        card->setFlipDelay(delay);
        (card->*flip)();
        delay += FlippableItem::DEFAULT_MULTI_ITEM_DELAY;
    }
}

void Groceries1View::StoreListAndLeave()
{
    for (GroceriesNameItem* slot : _nameItems)
        slot->HideName();
    Rules().ScheduleGame();
    for (GroceriesImageItem* card : _imageItems)
        HideElement(card);
    LeaveTo(QLatin1String("Groceries1EndView"));
}

} // namespace zintari
