#pragma once

#include "engine/Element.h"

namespace zintari {

/// One tile: two choices, and between them the box that takes the chosen one. A choice is final.
class MathTilesItem : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Empty, with both choices open.
    void ResetTiles();
    /// Empty, with these two on offer.
    void FillTiles(const QString& upperCharacter, const QString& lowerCharacter);
    /// Filled, with nothing on offer.
    void PrefillTile(const QString& fill);
    void AnimateShowTiles();
    void AnimateHideTiles();
    /// The choices go, and take no more taps.
    void AnimateHideButtons();

    bool isFilled() const;
    QString ChosenChar() const { return TextOf(Find("Button2/Text")); }

    Q_INVOKABLE void OnUpperButtonClick() { Choose(TextOf(Find("Button1/Text"))); }
    Q_INVOKABLE void OnLowerButtonClick() { Choose(TextOf(Find("Button3/Text"))); }

signals:
    void OnChosen();

private:
    void Choose(const QString& character);
    void SetChosenChar(const QString& character);
    ItemList choiceBoxes() const { return FindAll({"Button1", "Button3"}); }
};

} // namespace zintari
