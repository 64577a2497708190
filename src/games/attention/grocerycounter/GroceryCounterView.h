#pragma once

#include "framework/items/AnimatedFeedbackIcon.h"
#include "framework/resources/InstanceList.h"
#include "gameflow/play/GameView.h"
#include "games/attention/grocerycounter/GroceryCounterItem.h"

namespace zintari {

class GroceryCounterInputButton;

/// The screen of Boodschappenteller: it plays the moves, asks how many products are left, and then
/// counts them out of the cart.
class GroceryCounterView : public GameView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;

protected:
    void Init() override;

private:
    void StartQuestion();
    void ScheduleNextProductMove();
    void AddProduct();
    void RemoveProduct();
    /// The product that landed last.
    GroceryCounterItem* TakeFromCart();
    QList<QPointF> RandomPath(const QString& namePrefix) const;
    void DipCart(float depth) const;

    void DisplayInputButtons();
    void HandleInputButtonClicked(int buttonNumber);
    void StartFinalMoveProduct();
    void DisplayFeedbackCounter(int count) const;
    void DisplayFeedback();
    void HandleFeedbackDisplayCompleted();

    QQuickItem* _groceryCart = nullptr;
    QPointF _groceryCartDefaultLocalPosition;
    QQuickItem* _groceriesHolder = nullptr;
    QQuickItem* _feedbackCounterText = nullptr;
    QQuickItem* _inputPanel = nullptr;
    QList<GroceryCounterInputButton*> _inputButtons;
    FeedbackIcons _feedbackIcons;

    /// Every product, from the start of its flight in to the end of its flight out.
    InstanceList<GroceryCounterItem> _groceryCounterItems;
    /// Those that lie in the cart, in the order of landing.
    QList<GroceryCounterItem*> _addedGroceryCounterItems;
    int _nextMovementIndex = 0;
    int _nextImageIndex = 0;
    int _finalMovesCount = 0;
    bool _answeredCorrectly = false;
};

} // namespace zintari
