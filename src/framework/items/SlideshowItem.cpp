/*
 * Runs the card as a chain of turns: TurnToSlide fills the side that is out of view, flips to it,
 * and calls itself with the next index once the flip completes. PlaySlides sets the state that the
 * chain reads, so it must come first.
 */
#include "framework/items/SlideshowItem.h"

#include "framework/audio/AudioManager.h"

namespace zintari {

void SlideshowItem::ShowBlank()
{
    ShowWithProperSide(Side::BACK);
    Find("BackSide/" + _panelName)->setVisible(false);
}

void SlideshowItem::PlaySlides(int amount, float firstDelay, float slideTime)
{
    _slidesAmount = amount;
    _slideTime = slideTime;
    setFlipDelay(firstDelay);
    TurnToSlide(0);
}

void SlideshowItem::TurnToSlide(int index)
{
    // With an amount of 3, slides 0, 1 and 2 land on front, back and front, and index 3 turns the
    // card edge-on.
    if (index == _slidesAmount) {
        SubscribeOnce(this, &FlippableItem::OnFlipToSideCompleted, &SlideshowItem::OnSlideshowCompleted);
        FlipToSide();
        return;
    }

    const bool toFront = index % 2 == 0;
    QQuickItem* panel = Find((toFront ? "FrontSide/" : "BackSide/") + _panelName);
    FillPanel(panel, index);
    panel->setVisible(true);

    const auto turned =
        toFront ? &FlippableItem::OnFlipToFrontCompleted : &FlippableItem::OnFlipToBackCompleted;
    SubscribeOnce(this, turned, [this, index] {
        PlaySound(AudioIDs::BUTTON_CLICK);
        emit OnSlideShown(index);
        setFlipDelay(_slideTime);
        TurnToSlide(index + 1);
    });
    if (toFront)
        FlipToFront();
    else
        FlipToBack();
}

} // namespace zintari
