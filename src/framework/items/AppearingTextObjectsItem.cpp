/*
 * Lights and darkens a row of letter boxes by recolouring them. Showing the row collects the boxes
 * and remembers the first letter's colour, which then serves for every lit letter. Reveals and
 * hides set a known starting state before the base class begins to step.
 */
#include "framework/items/AppearingTextObjectsItem.h"

namespace zintari {

void AppearingTextObjectsItem::Show()
{
    // Must come before the colour is read below: a letter left transparent by an earlier run would
    // otherwise be remembered as the visible colour.
    Hide();
    for (const QQuickItem* box : NamedChildren(this)) {
        const ItemList pieces = NamedChildren(box);
        if (pieces.size() < 2)
            throw LookupError("The letter box " + box->objectName() + " lacks its background or its label");
        _boxes.append(Box{pieces[0], pieces[1]});
    }
    if (!_boxes.isEmpty())
        _visibleColor = ColorOf(_boxes.first().letter);
    LightAll(false);
}

void AppearingTextObjectsItem::Hide()
{
    StopAnimation();
    ColorLetters(_visibleColor);
    _boxes.clear();
}

void AppearingTextObjectsItem::RevealText(bool instant)
{
    LightAll(instant);
    if (!instant)
        StartRevealing(length());
}

void AppearingTextObjectsItem::HideText(bool instant)
{
    if (instant) {
        // Only the letters vanish here; the backgrounds keep their colours.
        StopAnimation();
        ColorLetters(Qt::transparent);
    } else {
        LightAll(true);
        StartHiding(length());
    }
}

// Only the box that changes is touched: the owner may have coloured the others since.
void AppearingTextObjectsItem::HandleStep(int visibleCharacters)
{
    const int before = std::exchange(_visibleCharactersAmount, visibleCharacters);
    // The smaller count is the index of the changed box: going from 2 to 3 lights box 2, and from
    // 3 to 2 darkens it again.
    Light(_boxes[std::min(before, visibleCharacters)], visibleCharacters > before);
}

void AppearingTextObjectsItem::Light(const Box& box, bool lit) const
{
    SetColor(box.letter, lit ? _visibleColor : Qt::transparent);
    // A space never gets the active background, even when lit.
    SetColor(box.background, lit && TextOf(box.letter) != u" " ? _activeColor : _inactiveColor);
}

void AppearingTextObjectsItem::LightAll(bool lit)
{
    StopAnimation();
    for (const Box& box : _boxes)
        Light(box, lit);
    _visibleCharactersAmount = lit ? length() : 0;
}

void AppearingTextObjectsItem::ColorLetters(const QColor& color) const
{
    for (const Box& box : _boxes)
        SetColor(box.letter, color);
}

} // namespace zintari
