#pragma once

#include "framework/items/AnimatedFeedbackIcon.h"
#include "games/memory/groceries/GroceriesView.h"

namespace zintari {

/// The recall: each name that the player types turns its card up, and at the end the rest are uncovered.
class Groceries2View : public GroceriesView
{
    Q_OBJECT
    QML_ELEMENT

public:
    Groceries2View();

    void Show() override;
    Q_INVOKABLE void HandleInputFieldEditEnded();

protected:
    void Init() override;
    void HandleNameItemsExpanded() override;
    void HandleTimeEnded() override;

private:
    void SetAnswering(bool answering);
    void RevealLastAnswer(bool uncovered);
    void ContinueAfterFeedback();

    QQuickItem* _inputField = nullptr;
    FeedbackIcons _feedback;
    /// The field is open: no feedback or uncovering runs, and there is time and a grocery left.
    bool _answering = false;
    bool _skippedOrTimedOut = false;
};

} // namespace zintari
