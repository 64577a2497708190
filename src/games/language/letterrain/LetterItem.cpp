/*
 * Grows and shrinks a letter tile, and passes a tap on to LetterRainManager with the letter as
 * displayed, which is a capital.
 */
#include "games/language/letterrain/LetterItem.h"

#include "gameflow/play/GameView.h"
#include "games/language/letterrain/LetterRainManager.h"

namespace zintari {

namespace {

constexpr float SHOW_DURATION = 0.1F;
constexpr float HIDE_DURATION = 0.2F;

} // namespace

void LetterItem::Show()
{
    Enable();
    ScaleTo(this, 1, {SHOW_DURATION, Ease::OutBack});
}

void LetterItem::Hide()
{
    // Input goes off before the shrinking starts, so a tile on its way out cannot be counted
    // twice.
    Disable();
    ScaleTo(this, 0, {HIDE_DURATION, Ease::InBack});
}

void LetterItem::OnButtonClicked()
{
    GameView::ReportGameClick("LetterItem");
    LetterRainManager::Instance().OnClickLetter(TextOf(Find("Text")));
    Hide();
}

} // namespace zintari
