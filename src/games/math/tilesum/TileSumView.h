#pragma once

#include "framework/items/AnimatedFeedbackIcon.h"
#include "gameflow/play/GameView.h"

namespace zintari {

class TileSumItem;
class TileSumTargetItem;

/// The screen of Optelspel: a target number over six tiles, which turn in for each question.
class TileSumView : public GameView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;

protected:
    void Init() override;

private:
    void AnnounceQuestion();
    void RevealQuestion();
    void ShowFeedback(bool correct);
    void ContinueOrEndGame();

    TileSumTargetItem* _targetItem = nullptr;
    QQuickItem* _targetValueText = nullptr;
    QQuickItem* _tilesPanel = nullptr;
    QList<TileSumItem*> _tileSumItems;
    FeedbackIcons _feedbackIcons;
};

} // namespace zintari
