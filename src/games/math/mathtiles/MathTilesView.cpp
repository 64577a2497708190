/*
 * Shows one equation at a time on the row of tiles and judges it as soon as the last tile is
 * filled. Every choice leads to JudgeWhenFilled, which hands the values to MathTilesManager and
 * shows the verdict. HideQuestion then clears the row and, after a pause, either shows the next
 * equation or lets the game end.
 */
#include "games/math/mathtiles/MathTilesView.h"

#include "framework/Settings.h"
#include "framework/language/LanguageManager.h"
#include "games/math/mathtiles/MathTilesItem.h"
#include "games/math/mathtiles/MathTilesManager.h"

namespace zintari {

namespace {

// A wrong answer stays longer, as the player then has the correct equation to read.
constexpr float FEEDBACK_DURATION_CORRECT = 1.8F;
constexpr float FEEDBACK_DURATION_INCORRECT = 3.3F;
constexpr float NEXT_QUESTION_DELAY = 0.2F;

MathTilesManager& Rules()
{
    return MathTilesManager::Instance();
}

} // namespace

void MathTilesView::Init()
{
    GameView::Init();
    _correctAnswerText = Find("CenterPanel/CorrectAnswerText");
    _feedbackIcons = FeedbackIcons(Find("CenterPanel"));
    _mathTilesItems = ChildrenOfType<MathTilesItem>(Find("CenterPanel/MathTilesItems"));
    // Connected here and not in Show, which runs for each game and would add another connection
    // every time, so that one choice would be judged more than once.
    for (const MathTilesItem* item : _mathTilesItems)
        connect(item, &MathTilesItem::OnChosen, this, &MathTilesView::JudgeWhenFilled);
}

void MathTilesView::Show()
{
    GameView::Show();
    Rules().PrepareNewGame();
    SetInstructions(LanguageTextIDs::MATH_TILES_INSTRUCTIONS);
    SetLocalScale(_correctAnswerText, 0);
    _feedbackIcons.Reset();
    EnablePause();
    ShowElements();
    ShowEquation();
}

void MathTilesView::ShowEquation()
{
    Rules().GenerateRandomEquation();
    for (int i = 0; i < MathTilesManager::TILES_AMOUNT; ++i) {
        const MathTilesManager::Tile& tile = Rules().tiles().at(i);
        // Tile and item are matched by position, so the children must lie in reading order, and
        // there must be at least five.
        MathTilesItem* item = _mathTilesItems.at(i);
        if (tile.isPrefilled)
            item->PrefillTile(tile.solution);
        else
            item->FillTiles(tile.upper, tile.lower);
        item->AnimateShowTiles();
    }
    ShowProgress(Rules());
    SetText(_correctAnswerText,
            LanguageText(LanguageTextIDs::MATH_TILES_CORRECT_ANSWER_PREFIX) + Rules().solutionString());
    Rules().RecordTime();
}

void MathTilesView::JudgeWhenFilled()
{
    QStringList values;
    for (const MathTilesItem* item : _mathTilesItems) {
        // Prefilled tiles count as filled, so with two of them the third tap is the one that gets
        // past this check.
        if (!item->isFilled())
            return;
        values.append(item->ChosenChar());
    }
    // The values are in the order of the items, as the check expects. A true equation other than
    // the generated one is right too.
    const bool correct = Rules().AnsweredCorrectly(values);
    Rules().StopTime(correct);
    ShowFeedback(correct);
}

void MathTilesView::ShowFeedback(bool correct)
{
    _feedbackIcons.Show(correct);
    if (!correct)
        ShowElement(_correctAnswerText);
    After(correct ? FEEDBACK_DURATION_CORRECT : FEEDBACK_DURATION_INCORRECT, &MathTilesView::HideQuestion);
}

void MathTilesView::HideQuestion()
{
    for (MathTilesItem* item : _mathTilesItems)
        item->AnimateHideTiles();
    _feedbackIcons.Hide();
    HideElement(_correctAnswerText);
    // The wait covers the hiding animation and a little more, so that new values do not appear on
    // tiles that are still leaving.
    After(Settings::elementsAnimationDuration() + NEXT_QUESTION_DELAY, [this] {
        if (AdvanceOrFinishGame(Rules()))
            ShowEquation();
    });
}

} // namespace zintari
