#pragma once

#include "engine/Element.h"

namespace zintari {

/// A card with the children "FrontSide" and "BackSide" that turns about its vertical axis.
class FlippableItem : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Side { FRONT, BACK, SIDE };

    static constexpr float DEFAULT_DURATION = 0.5F;
    static constexpr float DEFAULT_DELAY = 0;
    /// The step by which a row of cards is staggered.
    static constexpr float DEFAULT_MULTI_ITEM_DELAY = 0.1F;

    /// Puts the card at rest on a side. The first time, it also sets the card up and gives it the
    /// default timing, whatever was set before.
    void ShowWithProperSide(Side side);
    // A flip ends whatever runs on the card, an earlier flip included, without its completion. A card
    // is flipped only once it has been shown.
    void FlipToFront();
    void FlipToBack();
    /// Stops edge-on.
    void FlipToSide();
    /// Stops the card where it is and drops the subscribers of its flip events.
    virtual void Hide();

    bool flipInProgress() const { return _flipInProgress; }
    /// The time of half a turn.
    float flipDuration() const { return _flipDuration; }
    void setFlipDuration(float seconds) { _flipDuration = seconds; }
    float flipDelay() const { return _flipDelay; }
    void setFlipDelay(float seconds) { _flipDelay = seconds; }

signals:
    // A flip starts when its delay has passed.
    void OnFlipToFrontStarted();
    void OnFlipToBackStarted();
    void OnFlipToSideStarted();
    void OnFlipToFrontCompleted();
    void OnFlipToBackCompleted();
    void OnFlipToSideCompleted();

protected:
    /// Runs once, at the first showing.
    virtual void Init();
    virtual void InitTimingVariables();

private:
    using Event = void (FlippableItem::*)();
    void Flip(float from, float to, bool quarterTurn, float restingAngle, Event started, Event completed);
    void HandleFlipUpdated(float angle);

    QQuickItem* _frontSide = nullptr;
    QQuickItem* _backSide = nullptr;
    float _flipDuration = DEFAULT_DURATION;
    float _flipDelay = DEFAULT_DELAY;
    bool _initialized = false;
    bool _flipInProgress = false;
};

} // namespace zintari
