#pragma once

#include "games/memory/groceries/GroceriesView.h"

namespace zintari {

class GroceriesPreviewItem;

/// The study: the groceries come by one at a time, and then lie together until the time is up.
class Groceries1View : public GroceriesView
{
    Q_OBJECT
    QML_ELEMENT

public:
    Groceries1View();

    void Show() override;

protected:
    void Init() override;
    void HandleNameItemsExpanded() override;
    void HandleSkipConfirmed() override;
    void HandleTimeEnded() override;

private:
    void FlipCards(float delay, void (FlippableItem::*flip)());
    void HandlePreviewCompleted();
    void StoreListAndLeave();

    GroceriesPreviewItem* _groceriesPreviewItem = nullptr;
};

} // namespace zintari
