#pragma once

#include "engine/Element.h"

namespace zintari {

/// Grows an element to full size with a slight overshoot, in the common animation time.
Tween& ShowElement(QQuickItem* element);
/// Shrinks it away in the same time.
Tween& HideElement(QQuickItem* element);
/// `ShowElement`, starting from nothing.
Tween& PopIn(QQuickItem* element);

/// The elements of a screen in the groups in which they appear, one animation time after another.
/// They disappear in the reverse order.
class ElementStages
{
public:
    ElementStages() = default;
    ElementStages(std::initializer_list<ItemList> stages) : _stages(stages) {}

    /// Elements that grow once the stages are done, with nothing waiting for them.
    /// They leave together with the last stage.
    ElementStages& Finally(const ItemList& elements);
    /// Elements of the stages that do not leave.
    ElementStages& Staying(const ItemList& elements);
    /// Elements that come by other means, but leave with the first group that does.
    ElementStages& AlsoLeaving(const ItemList& elements);
    /// The groups in which the elements leave, where that is not the reverse of how they came.
    ElementStages& LeavingAs(std::initializer_list<ItemList> stages);
    /// Joins another set stage by stage, such as that of a row in a list.
    ElementStages& Add(const ElementStages& other);

    /// Collapses all elements.
    void Reset() const;
    /// Resets and plays the stages by timed calls of `owner`; `done` follows the last one.
    void Show(Element* owner, Action done = {}) const;
    void Hide(Element* owner, Action done = {}) const;

private:
    QList<ItemList> HideStages() const;

    QList<ItemList> _stages;
    QList<ItemList> _leavingAs;
    ItemList _finally;
    ItemList _staying;
    ItemList _alsoLeaving;
};

} // namespace zintari
