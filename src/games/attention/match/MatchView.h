#pragma once

#include "framework/items/AnimatedFeedbackIcon.h"
#include "gameflow/play/GameView.h"

namespace zintari {

class MatchItem;

/// The screen of Samenvoegen. After every answer the second pattern slides over the first.
class MatchView : public GameView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;

protected:
    void Init() override;
    void HideElements(Action next) override;

private:
    void UpdateMatchItemsContent();
    void HandleOnGridsHidden();
    void HandleAnswerItemSelected(MatchItem* matchItem);
    void MoveGrid();
    void DisplayFeedback();
    void HandleFeedbackDisplayCompleted();
    /// In the order of a question's patterns.
    QList<MatchItem*> matchItems() const { return _sumItems + _answerItems; }

    QQuickItem* _answersPanel = nullptr;
    QList<MatchItem*> _sumItems;
    QList<MatchItem*> _answerItems;
    FeedbackIcons _feedbackIcons;
    bool _correct = false;
};

} // namespace zintari
