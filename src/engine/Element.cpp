/*
 * Ties timed calls and frame actions to the element by passing it to the scheduler as their owner,
 * which is what the cancelling filters compare.
 */
#include "engine/Element.h"

#include "engine/Engine.h"

namespace zintari {

void Element::After(float seconds, Action action, Clock clock)
{
    Engine::Current().scheduler().After(this, seconds, std::move(action), clock);
}

void Element::CancelTimedCalls()
{
    Engine::Current().scheduler().CancelTimedCalls([this](const QObject* owner) { return owner == this; });
}

void Element::StopActivityIn(QQuickItem* root)
{
    StopTweensInTree(root);
    CancelTimedCallsInTree(root);
    for (ItemList pending{root}; !pending.isEmpty();) {
        QQuickItem* item = pending.takeLast();
        // Plain items hold no subscriptions, but their children are still visited, as an element
        // may lie deeper.
        if (auto* element = qobject_cast<Element*>(item))
            element->Unsubscribe();
        pending += item->childItems();
    }
}

void Element::EachFrame(Action action)
{
    Engine::Current().scheduler().EachFrame(this, std::move(action));
}

} // namespace zintari
