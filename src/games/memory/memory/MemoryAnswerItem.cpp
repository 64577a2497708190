/*
 * Shows a card's number on its back and its picture on its front, and reports a click after
 * marking itself as selected. Changes to the marks go through SetIndicators, which first cancels
 * pending timed calls, so a delayed mark cannot appear over a newer state.
 */
#include "games/memory/memory/MemoryAnswerItem.h"

#include "framework/audio/AudioManager.h"
#include "framework/resources/ResourcesManager.h"
#include "gameflow/play/GameView.h"

namespace zintari {

namespace {

constexpr float SHOW_AS_INCORRECT_DELAY = 0.2F;

} // namespace

void MemoryAnswerItem::Show()
{
    ShowWithProperSide(Side::BACK);
    ShowAsDefault();
}

void MemoryAnswerItem::SetContent(int number, const QString& imageID)
{
    _imageID = imageID;
    SetText(Find("BackSide/NumberText"), QString::number(number));
    SetImage(Find("FrontSide/ImagePanel/Image"), imageID);
}

void MemoryAnswerItem::ShowAsIncorrect()
{
    CancelTimedCalls();
    After(SHOW_AS_INCORRECT_DELAY, [this] {
        SetIndicators(true, true);
        PlaySound(AudioIDs::INCORRECT);
    });
}

void MemoryAnswerItem::HandleAnswerItemClicked()
{
    GameView::ReportGameClick("MemoryAnswerItem");
    // This must come before the signal: done afterwards, it would cancel the incorrect mark that a
    // listener had just scheduled.
    ShowAsSelected();
    emit OnAnswerItemSelected(this);
}

void MemoryAnswerItem::SetIndicators(bool selected, bool incorrect)
{
    CancelTimedCalls();
    Find("BackSide/SelectionIndicator")->setVisible(selected);
    Find("BackSide/IncorrectIndicator")->setVisible(incorrect);
}

} // namespace zintari
