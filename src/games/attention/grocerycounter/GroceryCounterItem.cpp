/*
 * Moves a product along a path at the current level's speed, spinning it until it arrives, and
 * then reports the arrival. The three flights share Fly and differ in their sound and in the
 * signal they end with, by which the view tells a landing from a departure.
 */
#include "games/attention/grocerycounter/GroceryCounterItem.h"

#include "engine/Engine.h"
#include "engine/NamedPath.h"
#include "framework/audio/AudioManager.h"
#include "framework/resources/ResourcesManager.h"
#include "games/attention/grocerycounter/GroceryCounterManager.h"

namespace zintari {

namespace {

// Degrees a second.
constexpr float SPIN_SPEED = 220;

} // namespace

void GroceryCounterItem::componentComplete()
{
    Element::componentComplete();
    EachFrame(&GroceryCounterItem::Spin);
}

void GroceryCounterItem::Show(const QString& imageID)
{
    SetImage(Find("ImagePanel/Image"), imageID);
}

void GroceryCounterItem::StartMoveInAnimation(const QList<QPointF>& path)
{
    SetLocalPosition(this, path.first());
    Fly(path, [this] {
        PlaySound(AudioIDs::LETTER_IN);
        emit OnMoveInCompleted();
    });
}

void GroceryCounterItem::StartMoveOutAnimation(const QList<QPointF>& path)
{
    PlaySound(AudioIDs::WOOSH);
    Fly(path, [this] { emit OnMoveOutCompleted(); });
}

void GroceryCounterItem::StartFinalMoveAnimation(const QList<QPointF>& path)
{
    PlaySound(AudioIDs::WOOSH);
    Fly(path, [this] { emit OnFinalMoveCompleted(); });
}

void GroceryCounterItem::Fly(const QList<QPointF>& path, Action completed)
{
    _spinning = true;
    MoveAlong(this, path, GroceryCounterManager::Instance().productAnimationSpeed())
        .Then([this, completed = std::move(completed)] {
            // The spin stops before the signal goes out, since the view may remove the item in
            // answer to it.
            _spinning = false;
            completed();
        });
}

void GroceryCounterItem::Spin()
{
    // Scaling by the frame time keeps the speed independent of the frame rate: a frame of 0.1
    // second turns the product 22 degrees.
    if (_spinning)
        SetLocalRotation(this, LocalRotation(this) + SPIN_SPEED * DeltaTime());
}

} // namespace zintari
