/*
 * Runs the rounds of the sum game on the screen. Delayed calls lead from the announcement to the
 * reveal and from the feedback to the next round, while the two answer events of the rules lead
 * from the tapped tiles to the feedback. The panel around the tiles takes input only from the end
 * of a reveal until the question is decided.
 */
#include "games/math/tilesum/TileSumView.h"

#include "framework/language/LanguageTextIDs.h"
#include "games/math/tilesum/TileSumItem.h"
#include "games/math/tilesum/TileSumManager.h"
#include "games/math/tilesum/TileSumTargetItem.h"

namespace zintari {

namespace {

constexpr float FEEDBACK_DISPLAY_DURATION = 1.5F;
constexpr float FLIP_DURATION = FlippableItem::DEFAULT_DURATION;

TileSumManager& Rules()
{
    return TileSumManager::Instance();
}

} // namespace

void TileSumView::Init()
{
    GameView::Init();
    _targetItem = Find<TileSumTargetItem>("CenterPanel/TargetValueHolder/TargetValuePanel");
    _targetValueText = FindChild(_targetItem, "FrontSide/TargetValueText");
    _tilesPanel = Find("CenterPanel/TilesPanel");
    _tileSumItems = ChildrenOfType<TileSumItem>(_tilesPanel);
    _feedbackIcons = FeedbackIcons(Find("CenterPanel/FeedbackHolder"));
    _elements.AlsoLeaving({_targetItem}).AlsoLeaving(NamedChildren(_tilesPanel));
}

void TileSumView::Show()
{
    GameView::Show();
    Rules().PrepareNewGame();
    SetInstructions(LanguageTextIDs::TILE_SUM_INSTRUCTIONS);
    // A game that was left in mid-question has left the panel open.
    SetInputEnabled(_tilesPanel, false);
    for (TileSumItem* tile : _tileSumItems)
        tile->Show();
    _feedbackIcons.Reset();
    _targetItem->Show();
    _targetItem->FlipToFront();

    Subscribe(&Rules(), &TileSumManager::OnAnsweredCorrectly, [this] { ShowFeedback(true); });
    Subscribe(&Rules(), &TileSumManager::OnAnsweredIncorrectly, [this] { ShowFeedback(false); });
    AnnounceQuestion();
    EnablePause();
    ShowElements();
}

void TileSumView::AnnounceQuestion()
{
    // From the second question on the card already faces the player, so the old target has to go
    // before the new tiles turn in.
    SetText(_targetValueText, {});
    ShowProgress(Rules());
    After(FLIP_DURATION, &TileSumView::RevealQuestion);
}

void TileSumView::RevealQuestion()
{
    Rules().GenerateQuestion();
    // The rules supply six values, so the panel may hold at most six tiles.
    for (qsizetype i = 0; i < _tileSumItems.size(); ++i)
        _tileSumItems[i]->RevealWithValue(Rules().currentValues().at(i));

    After(FLIP_DURATION / 3, [this] { SetText(_targetValueText, QString::number(Rules().targetValue())); });
    // Each tile with a value is switched on as soon as it is revealed; it is the closed panel that
    // holds taps back while the tiles still turn.
    After(FLIP_DURATION, [this] {
        Rules().RecordTime();
        SetInputEnabled(_tilesPanel, true);
    });
}

void TileSumView::ShowFeedback(bool correct)
{
    // Tiles that were not tapped are still on, and a further tap would add to a sum that is
    // already decided.
    SetInputEnabled(_tilesPanel, false);
    _feedbackIcons.ShowWithSound(correct);
    After(FEEDBACK_DISPLAY_DURATION, &TileSumView::ContinueOrEndGame);
}

void TileSumView::ContinueOrEndGame()
{
    _feedbackIcons.Hide();
    if (!AdvanceOrFinishGame(Rules()))
        return;
    // They turn away during the flip duration that AnnounceQuestion waits, so the new values are
    // set on tiles that are edge-on.
    for (TileSumItem* tile : _tileSumItems)
        tile->FlipToSide();
    AnnounceQuestion();
}

} // namespace zintari
