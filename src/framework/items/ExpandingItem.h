#pragma once

#include "engine/Element.h"

namespace zintari {

enum class ExpansionDirection { HORIZONTAL, VERTICAL };

/// An item that opens in two stages: first its child "Panel1", then "Panel2", each along one axis.
class ExpandingItem : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr float DEFAULT_DURATION = 0.5F;
    static constexpr float DEFAULT_DELAY_PANEL_1 = 0.2F;
    static constexpr float DEFAULT_DELAY_PANEL_2 = 0.2F;
    /// The step by which a row of items is staggered.
    static constexpr float DEFAULT_MULTI_ITEM_DELAY = 0.1F;

    /// Does not collapse the panels first; showing the item does.
    void StartExpandAnimation();
    /// Stops the panels where they are and drops the subscribers of `OnExpansionCompleted`.
    virtual void Hide();

    float expansionDelay() const { return _expansionDelay; }
    void setExpansionDelay(float seconds) { _expansionDelay = seconds; }

signals:
    void OnExpansionCompleted();

protected:
    /// Runs once, when the layout has been made.
    virtual void Init();
    /// Both are vertical unless a subclass says otherwise.
    void SetScalingDirections(ExpansionDirection panel1, ExpansionDirection panel2);
    void ShowCollapsed();
    void componentComplete() override;

private:
    struct Panel
    {
        QQuickItem* item = nullptr;
        ExpansionDirection direction = ExpansionDirection::VERTICAL;

        void Open(float share) const;
    };

    Tween& Expand(Panel panel, Ease ease, float delay);

    Panel _panel1;
    Panel _panel2;
    float _expansionDelay = DEFAULT_DELAY_PANEL_1;
};

} // namespace zintari
