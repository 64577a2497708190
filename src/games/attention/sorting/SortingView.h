#pragma once

#include "framework/items/AnimatedFeedbackIcon.h"
#include "framework/resources/InstanceList.h"
#include "gameflow/play/GameView.h"
#include "games/attention/sorting/SortingItems.h"

namespace zintari {

/// The screen of Sorteerspel: the targets at both sides, and between them the queue that comes down.
class SortingView : public GameView
{
    Q_OBJECT
    QML_ELEMENT
    /// The gap between two places is this times the scale of the one further back.
    Q_PROPERTY(float queueItemDistance MEMBER _queueItemDistance NOTIFY queueSettingsChanged)
    /// How much smaller each place is than the one in front of it.
    Q_PROPERTY(float queueItemScaleReduction MEMBER _queueItemScaleReduction NOTIFY queueSettingsChanged)
    Q_PROPERTY(int visibleQueueItemsAmount MEMBER _visibleQueueItemsAmount NOTIFY queueSettingsChanged)

public:
    void Show() override;
    void Hide() override;
    Q_INVOKABLE void HandleLeftButtonClicked() { Sort(true); }
    Q_INVOKABLE void HandleRightButtonClicked() { Sort(false); }

signals:
    void queueSettingsChanged();

protected:
    void Init() override;

private:
    void ShowNewQuestion();
    void ShowTargets(const QStringList& iconIDs, QQuickItem* panel);
    /// 0 is the front. All symbols beyond the visible places wait on one spot.
    SortingQueueItem::Place QueuePlace(int index) const;
    void FillQueue();
    void Sort(bool toLeft);
    void AdvanceQueue();
    void DisplayFeedback(bool correct);
    void HandleFeedbackDisplayCompleted();
    void CleanupQuestionContent();

    float _queueItemDistance = 0;
    float _queueItemScaleReduction = 1;
    int _visibleQueueItemsAmount = 1;

    QQuickItem* _buttonsPanel = nullptr;
    FeedbackIcons _feedbackIcons;
    InstanceList<SortingTargetItem> _sortingTargetItems;
    InstanceList<SortingQueueItem> _sortingQueueItems;
};

} // namespace zintari
