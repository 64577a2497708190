#pragma once

#include "framework/items/ExpandingItem.h"

namespace zintari {

/// One line of the shopping list: a box for its mark, and the grocery's name.
class GroceriesNameItem : public ExpandingItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Collapsed and empty.
    void Show(const QString& imageID);
    void RevealName();
    void HideName();
    /// The name with a tick, or with a cross when it had to be uncovered for the player.
    void RevealAsCorrect(bool skippedOrTimedOut);

signals:
    void OnTextAndIconRevealCompleted();

protected:
    void Init() override;

private:
    QString _imageID;
};

} // namespace zintari
