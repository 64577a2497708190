#pragma once

#include "framework/items/CharacterAnimationItem.h"

namespace zintari {

/// A row of letter boxes that light up one by one. Every named child is a box, whose first named
/// child is its background and whose second is its one-character label. The owner fills the labels.
class AppearingTextObjectsItem : public CharacterAnimationItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor activeColor MEMBER _activeColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor inactiveColor MEMBER _inactiveColor NOTIFY colorsChanged)

public:
    /// Takes stock of the boxes and darkens them all.
    void Show();
    /// Stops the animation and gives the letters their colour back.
    void Hide();
    void RevealText(bool instant);
    void HideText(bool instant);

    QColor activeColor() const { return _activeColor; }
    QColor inactiveColor() const { return _inactiveColor; }

signals:
    void colorsChanged();

protected:
    void HandleStep(int visibleCharacters) override;

private:
    struct Box
    {
        QQuickItem* background;
        QQuickItem* letter;
    };

    int length() const { return static_cast<int>(_boxes.size()); }
    void Light(const Box& box, bool lit) const;
    void LightAll(bool lit);
    void ColorLetters(const QColor& color) const;

    QList<Box> _boxes;
    int _visibleCharactersAmount = 0;
    QColor _visibleColor;
    QColor _activeColor{255, 255, 255};
    QColor _inactiveColor{255, 255, 255, 128};
};

} // namespace zintari
