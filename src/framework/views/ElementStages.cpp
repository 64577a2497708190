/*
 * Plays groups of elements in and out by scaling them, each group one animation time after the one
 * before. `Show` collapses everything and then plays the stages, while `Hide` plays an order that
 * `HideStages` works out afresh from the lists. Both hand over to `Play`, which sets up all timed
 * calls at once on the owner.
 */
#include "framework/views/ElementStages.h"

#include "framework/Settings.h"

namespace zintari {

namespace {

constexpr float STAGE_DURATION = Settings::elementsAnimationDuration();

// Guarded, because a list may be refilled before all of its stages have played.
using GuardedItems = QList<QPointer<QQuickItem>>;

void Animate(const GuardedItems& items, Tween& (*animate)(QQuickItem*))
{
    for (QQuickItem* item : items) {
        if (item)
            animate(item);
    }
}

GuardedItems Guard(const ItemList& items)
{
    return {items.begin(), items.end()};
}

void Play(Element* owner, const QList<ItemList>& stages, Tween& (*animate)(QQuickItem*), Action done)
{
    float delay = 0;
    for (const ItemList& stage : stages) {
        // The first stage starts within this call. With three stages of time T, they start at 0, T
        // and 2T, and `done` runs at 3T, when the last has had its time.
        if (delay == 0)
            Animate(Guard(stage), animate);
        else
            owner->After(delay, [items = Guard(stage), animate] { Animate(items, animate); });
        delay += STAGE_DURATION;
    }
    if (done)
        owner->After(delay, std::move(done));
}

} // namespace

Tween& ShowElement(QQuickItem* element)
{
    return ScaleTo(element, 1, {STAGE_DURATION, Ease::OutBack});
}

Tween& HideElement(QQuickItem* element)
{
    return ScaleTo(element, 0, {STAGE_DURATION, Ease::InBack});
}

Tween& PopIn(QQuickItem* element)
{
    SetLocalScale(element, 0);
    return ShowElement(element);
}

ElementStages& ElementStages::Finally(const ItemList& elements)
{
    _finally += elements;
    return *this;
}

ElementStages& ElementStages::Staying(const ItemList& elements)
{
    _staying += elements;
    return *this;
}

ElementStages& ElementStages::AlsoLeaving(const ItemList& elements)
{
    _alsoLeaving += elements;
    return *this;
}

ElementStages& ElementStages::LeavingAs(std::initializer_list<ItemList> stages)
{
    _leavingAs = stages;
    return *this;
}

ElementStages& ElementStages::Add(const ElementStages& other)
{
    const auto join = [](QList<ItemList>& stages, const QList<ItemList>& more) {
        stages.resize(std::max(stages.size(), more.size()));
        for (qsizetype i = 0; i < more.size(); ++i)
            stages[i] += more[i];
    };
    // The leaving order has to be fixed before `_stages` grows. Joining [A, B] with [C, D, E]
    // shows AC, BD, E, but hides BE, AD, C: each set starts to leave at once, which reversing the
    // joined stages would not give. The call has already worked in `_alsoLeaving`, hence the
    // clearing.
    _leavingAs = HideStages();
    _alsoLeaving.clear();
    join(_leavingAs, other.HideStages());
    join(_stages, other._stages);
    return Finally(other._finally);
}

void ElementStages::Reset() const
{
    for (const ItemList& stage : _stages + QList<ItemList>{_finally}) {
        for (QQuickItem* element : stage)
            SetLocalScale(element, 0);
    }
}

void ElementStages::Show(Element* owner, Action done) const
{
    Reset();
    Play(owner, _stages, ShowElement, [last = Guard(_finally), done = std::move(done)] {
        Animate(last, ShowElement);
        if (done)
            done();
    });
}

void ElementStages::Hide(Element* owner, Action done) const
{
    Play(owner, HideStages(), HideElement, std::move(done));
}

QList<ItemList> ElementStages::HideStages() const
{
    // Groups set explicitly are taken as they are, so `_finally` is not added to them.
    QList<ItemList> stages = _leavingAs;
    if (stages.isEmpty()) {
        stages = {_stages.rbegin(), _stages.rend()};
        // Ensures that `first()` has a group to return even when there are no stages. Stages A, B,
        // C with F in `_finally` leave as CF, B, A.
        stages.resize(std::max<qsizetype>(stages.size(), 1));
        stages.first() += _finally;
    }
    stages.first() += _alsoLeaving;
    // A group emptied here remains in the list and still takes its animation time.
    for (ItemList& stage : stages)
        stage.removeIf([this](QQuickItem* element) { return _staying.contains(element); });
    return stages;
}

} // namespace zintari
