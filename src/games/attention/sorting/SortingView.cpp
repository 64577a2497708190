/*
 * Shows the sorting questions and turns button taps into card movements. ShowNewQuestion builds
 * the targets and the first queue cards, Sort asks SortingManager for a verdict and lets the queue
 * advance, and a finished queue or a mistake leads through the feedback to the next question.
 * Sorted cards stay in _sortingQueueItems until CleanupQuestionContent, so an index there is the
 * same as in the queue of the rules.
 */
#include "games/attention/sorting/SortingView.h"

#include "framework/audio/AudioManager.h"
#include "framework/language/LanguageTextIDs.h"
#include "games/attention/sorting/SortingManager.h"

namespace zintari {

namespace {

constexpr QLatin1String SORTING_TARGET_ITEM{"GameViews/Sorting/SortingTargetItem"};
constexpr QLatin1String SORTING_QUEUE_ITEM{"GameViews/Sorting/SortingQueueItem"};

constexpr float CORRECT_FEEDBACK_DELAY = 0.15F;
constexpr float FEEDBACK_DISPLAY_DURATION = 1.5F;
constexpr float NEW_QUESTION_DELAY = 0.5F;

SortingManager& Rules()
{
    return SortingManager::Instance();
}

} // namespace

void SortingView::Init()
{
    GameView::Init();
    _buttonsPanel = Find("CenterPanel/ButtonsPanel");
    _feedbackIcons = FeedbackIcons(this);
    _elements.Add(ElementStages{FindChildren(_buttonsPanel, {"LeftButton/Icon", "RightButton/Icon"})});
}

void SortingView::Show()
{
    GameView::Show();
    Rules().PrepareNewGame();
    _feedbackIcons.Reset();
    SetInstructions(LanguageTextIDs::SORTING_INSTRUCTIONS);
    SetInputEnabled(_buttonsPanel, false);
    ShowNewQuestion();
    EnablePause();
    ShowElements();
}

void SortingView::Hide()
{
    GameView::Hide();
    CleanupQuestionContent();
}

void SortingView::ShowNewQuestion()
{
    CleanupQuestionContent();
    Rules().GenerateQuestion();
    ShowProgress(Rules());
    ShowTargets(Rules().leftTargetIconIDs(), Find("CenterPanel/TargetsPanelLeft"));
    ShowTargets(Rules().rightTargetIconIDs(), Find("CenterPanel/TargetsPanelRight"));

    FillQueue();
    // The buttons stay locked during this wait; Show locked them for the first question, and Sort
    // does so for the later ones.
    After(NEW_QUESTION_DELAY, [this] {
        Rules().RecordTime();
        SetInputEnabled(_buttonsPanel, true);
    });
}

void SortingView::ShowTargets(const QStringList& iconIDs, QQuickItem* panel)
{
    for (const QString& iconID : iconIDs)
        _sortingTargetItems.Add(SORTING_TARGET_ITEM, panel)->Show(iconID);
}

// A card is made as it comes into view: the whole queue at once does not fit in a frame.
void SortingView::FillQueue()
{
    const QStringList& iconIDs = Rules().queueIconIDs();
    // With 4 visible places and 1 symbol sorted, 5 cards are needed, so the loop adds only index
    // 4.
    const int needed = Rules().queueProgress() + _visibleQueueItemsAmount;
    for (int index = _sortingQueueItems.size(); index < needed && index < iconIDs.size(); ++index) {
        SortingQueueItem* item = _sortingQueueItems.Add(SORTING_QUEUE_ITEM, Find("CenterPanel/QueuePanel"));
        // Cards nearer the front are drawn over those behind them.
        item->setZ(-index);
        item->PrepareForShow(iconIDs[index]);
        // The index counts from the start of the queue, so a card added later gets scale 0 and
        // waits for AdvanceQueue to bring it into view.
        item->SnapToPositionAndScale(QueuePlace(index));
        item->ShowElements();
    }
}

SortingQueueItem::Place SortingView::QueuePlace(int index) const
{
    float y = 0;
    float scale = 1;
    // With a reduction of 0.8 and a distance of 100, place 2 has scale 0.64 and y = 80 + 64 = 144.
    for (int step = 0; step < std::min(index, _visibleQueueItemsAmount); ++step) {
        scale *= _queueItemScaleReduction;
        y += scale * _queueItemDistance;
    }
    return {QPointF(0, y), index < _visibleQueueItemsAmount ? scale : 0};
}

void SortingView::Sort(bool toLeft)
{
    const bool correct = Rules().CheckSorting(toLeft);
    PlaySound(AudioIDs::BUTTON_CLICK);
    if (!correct) {
        SetInputEnabled(_buttonsPanel, false);
        DisplayFeedback(false);
        return;
    }

    // CheckSorting has already moved on, so the card just sorted is one behind the progress.
    _sortingQueueItems[Rules().queueProgress() - 1]->StartMoveToSideAnimation(toLeft ? -1 : 1);
    AdvanceQueue();
    if (Rules().queueDone()) {
        // Locked before the delay, because another tap would ask for a symbol past the end of the
        // queue.
        SetInputEnabled(_buttonsPanel, false);
        After(CORRECT_FEEDBACK_DELAY, [this] { DisplayFeedback(true); });
    }
}

void SortingView::AdvanceQueue()
{
    FillQueue();
    const int front = Rules().queueProgress();
    // Near the end fewer cards are left than places: with 30 symbols and 28 sorted, only 2 move.
    const int visible = std::min(_visibleQueueItemsAmount, _sortingQueueItems.size() - front);
    for (int place = 0; place < visible; ++place)
        _sortingQueueItems[front + place]->StartMoveDownAndScaleAnimation(QueuePlace(place));
}

void SortingView::DisplayFeedback(bool correct)
{
    _feedbackIcons.ShowWithSound(correct);
    After(FEEDBACK_DISPLAY_DURATION, &SortingView::HandleFeedbackDisplayCompleted);
}

void SortingView::HandleFeedbackDisplayCompleted()
{
    _feedbackIcons.Hide();
    for (QQuickItem* item : _sortingTargetItems.items() + _sortingQueueItems.items())
        HideElement(item);
    if (AdvanceOrFinishGame(Rules()))
        After(NEW_QUESTION_DELAY, &SortingView::ShowNewQuestion);
}

void SortingView::CleanupQuestionContent()
{
    _sortingTargetItems.Clear();
    _sortingQueueItems.Clear();
}

} // namespace zintari
