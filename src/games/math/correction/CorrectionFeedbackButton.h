#pragma once

#include "framework/items/AnimatedFeedbackIcon.h"

namespace zintari {

/// One of the two answer buttons. It stays marked once tapped, and then says how the player did.
class CorrectionFeedbackButton : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show();
    void DisplayAsDefault();
    void DisplayAsSelected();
    void StartFeedbackAnimation(bool answeredCorrectly);

signals:
    void OnFeedbackAnimationCompleted();

private:
    void SetSelected(bool selected);
    FeedbackIcons icons() const { return FeedbackIcons(this); }
};

} // namespace zintari
