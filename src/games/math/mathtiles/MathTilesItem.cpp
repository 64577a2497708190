/*
 * Keeps the state of one tile in its middle text: a marker means empty, anything else is the
 * chosen value. A tile is first filled with two choices or prefilled, then shown; a tap copies a
 * choice to the middle, removes both choices and emits OnChosen.
 */
#include "games/math/mathtiles/MathTilesItem.h"

#include "framework/views/ElementStages.h"

namespace zintari {

namespace {

constexpr QLatin1String EMPTY{"."};
constexpr float HIDE_BUTTONS_DURATION = 0.0375F;

} // namespace

void MathTilesItem::ResetTiles()
{
    SetChosenChar(EMPTY);
    for (QQuickItem* box : choiceBoxes()) {
        box->setVisible(true);
        SetInputEnabled(box, true);
    }
}

void MathTilesItem::FillTiles(const QString& upperCharacter, const QString& lowerCharacter)
{
    // Resetting first undoes what a previous question did to the choices, whether it hid them or
    // disabled them.
    ResetTiles();
    SetText(Find("Button1/Text"), upperCharacter);
    SetText(Find("Button3/Text"), lowerCharacter);
}

void MathTilesItem::PrefillTile(const QString& fill)
{
    // No OnChosen is emitted here, so a prefilled tile counts as filled without setting off the
    // judging.
    SetChosenChar(fill);
    for (QQuickItem* box : choiceBoxes())
        box->setVisible(false);
}

void MathTilesItem::AnimateShowTiles()
{
    for (QQuickItem* box : NamedChildren(this))
        PopIn(box);
}

// Every tile is filled by now, so its choices have gone already.
void MathTilesItem::AnimateHideTiles()
{
    HideElement(Find("Button2"));
}

void MathTilesItem::AnimateHideButtons()
{
    for (QQuickItem* box : choiceBoxes()) {
        // Input goes off before the shrinking starts, so that a quick second tap cannot replace
        // the choice.
        SetInputEnabled(box, false);
        ScaleTo(box, 0, {HIDE_BUTTONS_DURATION});
    }
}

bool MathTilesItem::isFilled() const
{
    return ChosenChar() != EMPTY;
}

void MathTilesItem::Choose(const QString& character)
{
    // The text is set before the signal, because the listener reads the chosen value from it.
    SetChosenChar(character);
    AnimateHideButtons();
    emit OnChosen();
}

void MathTilesItem::SetChosenChar(const QString& character)
{
    SetText(Find("Button2/Text"), character);
}

} // namespace zintari
