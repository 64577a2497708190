#pragma once

#include "framework/items/AnimatedFeedbackIcon.h"
#include "gameflow/play/GameView.h"

namespace zintari {

class CrossRoadItem;
class DirectionsItem;

/// The screen of Wegwijs: it tells a route, uncovers the map, and after a wrong pick draws the route.
class PathFinderView : public GameView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    Q_INVOKABLE void HandleButtonClicked(int buttonNumber);

protected:
    void Init() override;
    void HandleElementsShown() override { StartQuestion(); }

private:
    void StartQuestion();
    void PrepareField();
    void HandleDirectionsDisplayed();
    void ShowField();
    void AnimatePath(int step);
    void ContinueOrEndGame();
    CrossRoadItem* CrossRoadAt(QPoint cell) const;

    QQuickItem* _instructionsText = nullptr;
    DirectionsItem* _directionsItem = nullptr;
    QQuickItem* _fieldPanel = nullptr;
    QQuickItem* _answerPanel = nullptr;
    /// Row by row.
    QList<CrossRoadItem*> _crossRoadItems;
    /// By answer button.
    QList<FeedbackIcons> _feedback;
    int _currentCorrectAnswer = 0;
};

} // namespace zintari
