/*
 * Opens two panels in turn by scaling each along its own axis. The second starts from the
 * completion of the first, and its own completion emits the signal.
 */
#include "framework/items/ExpandingItem.h"

namespace zintari {

void ExpandingItem::Panel::Open(float share) const
{
    SetLocalScale(item,
                  direction == ExpansionDirection::VERTICAL ? QVector2D(1, share) : QVector2D(share, 1));
}

void ExpandingItem::componentComplete()
{
    Element::componentComplete();
    Init();
}

void ExpandingItem::Init()
{
    _panel1.item = Find("Panel1");
    _panel2.item = Find("Panel2");
}

void ExpandingItem::SetScalingDirections(ExpansionDirection panel1, ExpansionDirection panel2)
{
    _panel1.direction = panel1;
    _panel2.direction = panel2;
}

void ExpandingItem::ShowCollapsed()
{
    _panel1.Open(0);
    _panel2.Open(0);
}

void ExpandingItem::StartExpandAnimation()
{
    // With the default timing the first panel opens from 0.2 to 0.7 seconds, and the second from
    // 0.9 to 1.4.
    Expand(_panel1, Ease::OutQuad, _expansionDelay).Then([this] {
        Expand(_panel2, Ease::InOutQuad, DEFAULT_DELAY_PANEL_2)
            .Then(this, &ExpandingItem::OnExpansionCompleted);
    });
}

void ExpandingItem::Hide()
{
    StopTweens(this);
    DropSubscribers(&ExpandingItem::OnExpansionCompleted);
}

Tween& ExpandingItem::Expand(Panel panel, Ease ease, float delay)
{
    StopTweens(this);
    // The panel is captured by value, so a later change of direction does not affect a running
    // animation.
    return ValueTo(this, 0, 1, {DEFAULT_DURATION, ease, delay}, [panel](float share) { panel.Open(share); });
}

} // namespace zintari
