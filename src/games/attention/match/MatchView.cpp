/*
 * Runs each round as a chain of timed steps over the rules in MatchManager.
 * UpdateMatchItemsContent hides the old patterns, HandleOnGridsHidden fills in the new ones and
 * later opens the answers, and a tap starts the slide, the feedback and then the next round. Each
 * step schedules the next with After, so the waits have to match the animations they cover.
 */
#include "games/attention/match/MatchView.h"

#include "framework/Settings.h"
#include "framework/language/LanguageTextIDs.h"
#include "games/attention/match/MatchItem.h"

namespace zintari {

namespace {

constexpr float ANIMATION_DELAY = 0.5F;
constexpr float ANIMATION_DURATION = 1;
constexpr float FEEDBACK_DELAY = 0.5F;
constexpr float FEEDBACK_DURATION = 2.5F;

MatchManager& Rules()
{
    return MatchManager::Instance();
}

} // namespace

void MatchView::Init()
{
    GameView::Init();
    const QQuickItem* content = Find("CenterPanel/ContentPanel");
    _answersPanel = FindChild(content, "AnswersPanel");
    _sumItems = ChildrenOfType<MatchItem>(FindChild(content, "SumPanel"));
    _answerItems = ChildrenOfType<MatchItem>(_answersPanel);
    _feedbackIcons = FeedbackIcons(this);

    // The grids come with their first patterns, and leave after their tiles.
    const ItemList signs = FindChildren(content, {"IndicatorText", "SeparatorLine"});
    const QList<MatchItem*> grids = matchItems();
    _elements.Add(ElementStages{signs}.LeavingAs({signs, ItemList(grids.begin(), grids.end())}));
}

void MatchView::Show()
{
    GameView::Show();
    Rules().PrepareNewGame();
    for (MatchItem* item : matchItems()) {
        item->Show();
        // Scale 0 keeps the items out of sight until HandleOnGridsHidden starts their show
        // animation for the first question.
        SetLocalScale(item, 0);
    }
    for (const MatchItem* item : _answerItems)
        Subscribe(item, &MatchItem::OnMatchItemSelected, &MatchView::HandleAnswerItemSelected);
    SetInstructions(LanguageTextIDs::MATCH_INSTRUCTIONS);
    SetInputEnabled(_answersPanel, false);
    _feedbackIcons.Reset();
    UpdateMatchItemsContent();
    ShowElements();
    // One duration passes before the grids are filled and one more before the answers open, so
    // pausing becomes possible at about that moment.
    After(2 * Settings::elementsAnimationDuration(), EnablePause);
}

void MatchView::Hide()
{
    GameView::Hide();
    for (MatchItem* item : matchItems())
        item->Hide();
}

void MatchView::HideElements(Action next)
{
    for (const MatchItem* item : matchItems())
        item->HideTiles();
    GameView::HideElements(std::move(next));
}

void MatchView::UpdateMatchItemsContent()
{
    ShowProgress(Rules());
    for (const MatchItem* item : matchItems())
        item->HideTiles();
    After(Settings::elementsAnimationDuration(), &MatchView::HandleOnGridsHidden);
}

void MatchView::HandleOnGridsHidden()
{
    int index = 0;
    for (MatchItem* item : matchItems()) {
        item->setGrid(Rules().GetCurrentQuestionGrid(index++));
        if (Rules().questionsProgress() == 0)
            item->StartShowAnimation();
        else
            item->ShowTiles();
    }
    After(Settings::elementsAnimationDuration(), [this] {
        SetInputEnabled(_answersPanel, true);
        Rules().RecordTime();
    });
}

void MatchView::HandleAnswerItemSelected(MatchItem* matchItem)
{
    // Locked at once, so that a second tap cannot judge the question again or start a second chain
    // of timers.
    SetInputEnabled(_answersPanel, false);
    _correct = Rules().CheckAnswer(matchItem->grid());
    _feedbackIcons.PlaceOver(matchItem);
    for (MatchTile* tile : matchItem->activeTiles())
        tile->ShowAsSelected();
    MoveGrid();
    // The slide ends after 1.5 seconds and the feedback follows at 0.5 + 1 + 0.5 = 2; _correct
    // keeps the verdict until then.
    After(ANIMATION_DELAY + ANIMATION_DURATION + FEEDBACK_DELAY, &MatchView::DisplayFeedback);
}

void MatchView::MoveGrid()
{
    // With the first pattern at x = 100 and the last at 500, every tile shifts by -400.
    const QPointF shift(_sumItems.first()->x() - _sumItems.last()->x(), 0);
    for (MatchTile* tile : _sumItems.last()->activeTiles()) {
        // With a duration of 1 a tile brightens until 0.5, stays bright until 1.5 while it slides,
        // and is dim again at 2, when the feedback comes.
        tile->Pulse(ANIMATION_DURATION);
        MoveTo(tile, LocalPosition(tile) + shift, {ANIMATION_DURATION, Ease::InOutQuad, ANIMATION_DELAY});
    }
}

void MatchView::DisplayFeedback()
{
    _feedbackIcons.ShowWithSound(_correct);
    After(FEEDBACK_DURATION, &MatchView::HandleFeedbackDisplayCompleted);
}

void MatchView::HandleFeedbackDisplayCompleted()
{
    _feedbackIcons.Hide();
    if (AdvanceOrFinishGame(Rules()))
        UpdateMatchItemsContent();
}

} // namespace zintari
