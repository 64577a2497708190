#pragma once

#include "engine/Element.h"

namespace zintari {

/// Anything that is tapped or clicked. It has no look of its own.
class Button : public Element
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ pressed NOTIFY selectionStateChanged)
    /// A button that is not interactable still lies in the way of taps, but does not answer them.
    Q_PROPERTY(bool interactable READ interactable WRITE setInteractable NOTIFY selectionStateChanged)

public:
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

    explicit Button(QQuickItem* parent = nullptr);

    bool pressed() const { return selectionState() == SelectionState::Pressed; }
    bool interactable() const { return _interactable; }
    void setInteractable(bool interactable) { Change(_interactable, interactable); }
    SelectionState selectionState() const;

    /// What a screen reader's press or toggle does: a click, where the button is shown and answers taps.
    Q_INVOKABLE void Press();

signals:
    void clicked();
    void selectionStateChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Change(bool& flag, bool value);

    bool _interactable = true;
    bool _held = false;
    bool _hovered = false;
};

} // namespace zintari
