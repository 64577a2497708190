#pragma once

#include "framework/views/ElementStages.h"
#include "online/wire/Records.h"

namespace zintari {

/// A row with another player's picture and name, which opens at a tap to show its buttons.
/// PlayerItemFace.qml gives it its look, and PlayerItemButton.qml its buttons.
class PlayerItem : public Element
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only a base class")
    Q_PROPERTY(float collapsedHeight MEMBER _collapsedHeight CONSTANT)

public:
    /// Fills the row and brings it in, closed.
    virtual void Show(const User& user);
    void StartHideAnimation();
    const User& user() const { return _user; }

    Q_INVOKABLE void HandlePanelClicked();

protected:
    PlayerItem(float expandedHeight, QStringList buttonNames)
        : _expandedHeight(expandedHeight), _buttonNames(std::move(buttonNames))
    {}

private:
    void StartExpansion();
    void StartCollapse();
    void EndChange(bool expanded);
    Tween& ResizeTo(float newHeight, Ease ease);
    void SetButtonsVisible(bool visible);
    void ScaleButtons(QVector2D scale, Ease ease);
    void ScaleCaptions(float scale, Ease ease);

    const float _collapsedHeight = 202;
    const float _expandedHeight;
    const QStringList _buttonNames;
    ItemList _buttons;
    ElementStages _elements;
    User _user;
    bool _expanded = false;
};

} // namespace zintari
