/*
 * Runs the route questions as a chain of callbacks. StartQuestion prepares the map while it is out
 * of sight and plays the turns; the end of the slideshow leads through HandleDirectionsDisplayed
 * to ShowField, which records the time and opens the buttons. A right click scores and a wrong one
 * has AnimatePath draw the route, and both end in ContinueOrEndGame, which goes round to
 * StartQuestion while questions remain. The route and the answers are kept in PathFinderManager,
 * so each question must be generated before the view reads them.
 */
#include "games/memory/pathfinder/PathFinderView.h"

#include "engine/Random.h"
#include "framework/Settings.h"
#include "framework/language/LanguageTextIDs.h"
#include "framework/timer/Timer.h"
#include "games/memory/pathfinder/CrossRoadItem.h"
#include "games/memory/pathfinder/DirectionsItem.h"
#include "games/memory/pathfinder/PathFinderManager.h"

namespace zintari {

namespace {

constexpr float FEEDBACK_DISPLAY_DURATION = 1.5F;
constexpr float PATH_PIECE_DISPLAY_DELAY = 0.4F;
constexpr float PATH_DISPLAY_DURATION = 2.5F;
/// The start icon's picture points right.
constexpr float START_ICON_TO_UP = 90;

PathFinderManager& Rules()
{
    return PathFinderManager::Instance();
}

} // namespace

void PathFinderView::Init()
{
    GameView::Init();
    _instructionsText = Find("InstructionsText");
    _directionsItem = Find<DirectionsItem>("CenterPanel/DirectionsItem");
    _fieldPanel = Find("CenterPanel/FieldPanel");
    _answerPanel = Find("CenterPanel/AnswerPanel");
    // CrossRoadAt computes an index into this list, so the crossings must come row by row from the
    // top left.
    _crossRoadItems = ChildrenOfType<CrossRoadItem>(FindChild(_fieldPanel, "Roadgrid"));
    // HandleButtonClicked uses the button's number as the index here, so the icons must be in the
    // order of those numbers.
    for (const QQuickItem* button : NamedChildren(_answerPanel))
        _feedback.emplace_back(button);

    // The instructions come and go with each question.
    _elements = ElementStages{FindAll({"TopBar/PauseButton", "TopBar/ProgressText", "TopBar/GameTitleText"})};
    _elements.Staying({Find("TopBar/GameTitleText")});
}

void PathFinderView::Show()
{
    GameView::Show();
    Rules().PrepareNewGame();
    ShowProgress(Rules());
    for (const FeedbackIcons& icons : _feedback)
        icons.Reset();
    // The text comes in with each question, the map and the buttons only after the route is told,
    // so all three start at scale zero.
    for (QQuickItem* element : {_instructionsText, _fieldPanel, _answerPanel})
        SetLocalScale(element, 0);
    _directionsItem->Show(Find("CenterPanel/DirectionText"));
    Subscribe(_directionsItem, &SlideshowItem::OnSlideshowCompleted,
              &PathFinderView::HandleDirectionsDisplayed);
    ShowElements();
    EnablePause();
}

void PathFinderView::StartQuestion()
{
    // Stays closed until ShowField has brought the buttons in.
    SetInputEnabled(_answerPanel, false);
    Rules().GenerateQuestion();
    PrepareField();
    SetInstructions(LanguageTextIDs::PATH_FINDER_INSTRUCTIONS_1);
    ShowElement(_instructionsText);
    _directionsItem->DisplayForQuestion(Rules().currentDirections());
}

void PathFinderView::PrepareField()
{
    for (CrossRoadItem* crossRoad : _crossRoadItems) {
        crossRoad->HideArrows();
        crossRoad->SetEmpty();
    }

    QQuickItem* startIcon = FindChild(_fieldPanel, "Roadgrid/StartIcon");
    // Crossing and icon are both children of Roadgrid, so the local position of one serves the
    // other.
    SetLocalPosition(startIcon, LocalPosition(CrossRoadAt(Rules().currentStartingPosition())));
    // With a start heading of left this is 90 + 90 = 180, which turns the picture from right to
    // left.
    SetLocalRotation(startIcon, START_ICON_TO_UP + RotationFromUp(Rules().currentStartingOrientation()));

    // Entry i is the button for answer i, and answer 0 is the end of the route. With {2, 0, 1} the
    // end gets the letter C, the wrong crossings get A and B, and button 2 is the correct one.
    const QList<int> buttons = ShuffledIndices(PathFinderManager::ANSWER_AMOUNT);
    for (qsizetype answer = 0; answer < buttons.size(); ++answer)
        CrossRoadAt(Rules().currentAnswers().at(answer))->SetAnswerCrossRoad(QChar(u'A' + buttons[answer]));
    _currentCorrectAnswer = buttons.first();
}

void PathFinderView::HandleDirectionsDisplayed()
{
    HideElement(_instructionsText);
    // ShowField puts a new text in the same item, so it waits for the old one to disappear.
    After(Settings::elementsAnimationDuration(), &PathFinderView::ShowField);
}

void PathFinderView::ShowField()
{
    SetInstructions(LanguageTextIDs::PATH_FINDER_INSTRUCTIONS_2);
    ElementStages{{_instructionsText, _fieldPanel, _answerPanel}}.Show(this, [this] {
        // Recorded once everything has come in, just before the buttons open, so the animation is
        // not part of the answer time.
        Rules().RecordTime();
        SetInputEnabled(_answerPanel, true);
    });
}

void PathFinderView::HandleButtonClicked(int buttonNumber)
{
    ReportClick(QStringLiteral("Button%1").arg(buttonNumber));
    SetInputEnabled(_answerPanel, false);
    // Stopped at the click, before the feedback, because AddScore takes its bonus from the time
    // that remains.
    Timer::Instance().StopTimer();
    const bool correct = buttonNumber == _currentCorrectAnswer;
    _feedback.at(buttonNumber).ShowWithSound(correct);
    if (correct) {
        Rules().AddScore();
        After(FEEDBACK_DISPLAY_DURATION, &PathFinderView::ContinueOrEndGame);
    } else {
        After(FEEDBACK_DISPLAY_DURATION, [this] { AnimatePath(0); });
    }
}

// Draws the turn at one cell and schedules the next. A route of 5 cells has 4 turns, so the steps
// run from 0 to 3 and the last cell adds no arrow. A cell that is crossed twice keeps the arrow of
// its later turn.
void PathFinderView::AnimatePath(int step)
{
    CrossRoadAt(Rules().currentPath().at(step))
        ->ShowArrow(Rules().currentOrientations().at(step + 1), Rules().currentDirections().at(step));
    if (step + 1 == Rules().currentDirections().size())
        After(PATH_DISPLAY_DURATION, &PathFinderView::ContinueOrEndGame);
    else
        After(PATH_PIECE_DISPLAY_DELAY, [this, step] { AnimatePath(step + 1); });
}

void PathFinderView::ContinueOrEndGame()
{
    for (const FeedbackIcons& icons : _feedback)
        icons.Hide();
    for (QQuickItem* element : {_instructionsText, _fieldPanel, _answerPanel})
        HideElement(element);
    if (!AdvanceOrFinishGame(Rules()))
        return;
    ShowProgress(Rules());
    // StartQuestion rearranges the map at once, so it waits until the map is hidden.
    After(Settings::elementsAnimationDuration(), &PathFinderView::StartQuestion);
}

CrossRoadItem* PathFinderView::CrossRoadAt(QPoint cell) const
{
    // Cell (2, 1) is item 2 + 4 * 1 = 6.
    return _crossRoadItems.at(cell.x() + Route::GRID_SIZE * cell.y());
}

} // namespace zintari
