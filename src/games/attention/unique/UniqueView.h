#pragma once

#include "framework/items/AnimatedFeedbackIcon.h"
#include "framework/resources/InstanceList.h"
#include "gameflow/play/GameView.h"
#include "games/attention/unique/UniqueAnswerItem.h"

namespace zintari {

class TimerItem;

/// The screen of Eenlingen: a field of cards turns up, takes one tap, and turns down again.
class UniqueView : public GameView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;

protected:
    void Init() override;
    void LeaveFinishedGame(const QString& viewName) override;

private:
    void ShowField();
    void HandleAnswerItemSelected(UniqueAnswerItem* answerItem);
    void HandleCardTurnedDown();

    QQuickItem* _imagesPanel = nullptr;
    TimerItem* _timerItem = nullptr;
    FeedbackIcons _feedbackIcons;
    InstanceList<UniqueAnswerItem> _imageItems;
    /// The cards that have turned down since the answer.
    int _flipCounter = 0;
};

} // namespace zintari
