/*
 * Plays the pattern questions in timed steps on one set of reused tiles. RevealTilesOnStart turns
 * the tiles to their dark side, and SetupNextQuestion lights the pattern, darkens it and hands
 * over to EnableGrid. Taps gather in _userAnswer until there are as many as the pattern has tiles;
 * ShowVerdict then shows the result with the pattern, and ContinueOrEndGame starts the next
 * question or stops. The grid takes input only between EnableGrid and the last tap.
 */
#include "games/memory/tile/TileView.h"

#include "framework/language/LanguageManager.h"
#include "games/memory/tile/TileManager.h"

namespace zintari {

namespace {

constexpr QLatin1String TILE_ITEM{"GameViews/Tile/TileItem"};

constexpr float DEFAULT_FLIP_DURATION = 0.5F;
constexpr float SHORT_FLIP_DURATION = 0.2F;
constexpr float DELAY_BEFORE_TILES_REVEAL = 1;
constexpr float TILES_REVEAL_DELAY = 0.05F;
constexpr float FEEDBACK_DELAY = 0.5F;
constexpr float FEEDBACK_DURATION = 1.5F;
constexpr float NEXTQUESTION_DELAY = 1.5F;

TileManager& Rules()
{
    return TileManager::Instance();
}

} // namespace

void TileView::Init()
{
    GameView::Init();
    _gridPanel = Find("CenterPanel/GridPanel");
    _feedbackText = Find("CenterPanel/FeedbackText");
    _feedback = FeedbackIcons(this);
    for (int id = 0; id < TileManager::maxGridSize(); ++id) {
        TileItem* tile = _grid.Add(TILE_ITEM, _gridPanel);
        // The id equals the tile's position in _grid, which Light relies on.
        tile->setId(id);
        tile->Hide();
        connect(tile, &TileItem::OnClicked, this, &TileView::HandleTileClicked);
    }
    _elements.AlsoLeaving(_grid.items());
}

void TileView::Show()
{
    GameView::Show();
    Rules().PrepareNewGame();
    SetInstructions(LanguageTextIDs::TILE_INSTRUCTIONS);
    _feedback.Reset();
    SetLocalScale(_feedbackText, 0);
    SetInputEnabled(_gridPanel, false);
    ShowElements();
    RevealTilesOnStart();
    EnablePause();
}

void TileView::Hide()
{
    GameView::Hide();
    for (TileItem* tile : _grid)
        tile->Hide();
}

void TileView::RevealTilesOnStart()
{
    for (int id = 0; id < Rules().gridSize(); ++id) {
        _grid[id]->Show();
        // The tiles turn one after another: tile 0 after 1, tile 15 after 1 + 0.05 * 15 = 1.75.
        _grid[id]->setFlipDelay(DELAY_BEFORE_TILES_REVEAL + TILES_REVEAL_DELAY * static_cast<float>(id));
        _grid[id]->FlipToBack();
    }
    // The last tile in play has the longest delay, so the grid is dark once it has turned. One
    // call only, because this tile turns to its back again in later questions.
    SubscribeOnce(_grid[Rules().gridSize() - 1], &FlippableItem::OnFlipToBackCompleted, [this] {
        SetFlipTiming(DEFAULT_FLIP_DURATION);
        PopIn(Find("TopBar/ProgressText"));
        SetupNextQuestion();
    });
}

void TileView::SetupNextQuestion()
{
    _userAnswer.clear();
    ShowProgress(Rules());
    Light(Rules().currentQuestion());
    After(Rules().hideDelay(), [this] {
        Light({});
        // Leaves time for the lit tiles to turn back before taps are accepted.
        After(DEFAULT_FLIP_DURATION, &TileView::EnableGrid);
    });
}

void TileView::EnableGrid()
{
    // Tapped tiles answer quickly; the longer flips return with the last tap.
    SetFlipTiming(SHORT_FLIP_DURATION);
    SetInputEnabled(_gridPanel, true);
    Rules().RecordTime();
    UpdateCounter();
    ShowElement(_feedbackText);
}

void TileView::HandleTileClicked(int id)
{
    // A tile reports a tap only while it is dark, and none is darkened during the answer, so no id
    // occurs twice and the size is the number of different tiles.
    _userAnswer.append(id);
    UpdateCounter();
    if (_userAnswer.size() < Rules().currentQuestion().size())
        return;

    // Closed at once, so no further tap can join the answer during the feedback delay.
    SetInputEnabled(_gridPanel, false);
    SetFlipTiming(DEFAULT_FLIP_DURATION);
    const bool correct = Rules().CheckAnswer(_userAnswer);
    Rules().StopTime(correct);
    After(FEEDBACK_DELAY, [this, correct] { ShowVerdict(correct); });
}

void TileView::ShowVerdict(bool correct)
{
    HideElement(_feedbackText);
    _feedback.ShowWithSound(correct);
    // Missed tiles light up and wrong ones go dark, while the ones tapped rightly do not move.
    Light(Rules().currentQuestion());
    After(FEEDBACK_DURATION, &TileView::ContinueOrEndGame);
}

void TileView::ContinueOrEndGame()
{
    Light({});
    _feedback.Hide();
    // After the last question nothing more is scheduled. Otherwise the pause lets the pattern turn
    // dark before the next one lights.
    if (AdvanceOrFinishGame(Rules()))
        After(NEXTQUESTION_DELAY, &TileView::SetupNextQuestion);
}

void TileView::Light(const QList<int>& ids)
{
    // Covers only the tiles in play; the rest of the largest grid stays hidden.
    for (int id = 0; id < Rules().gridSize(); ++id)
        _grid[id]->SetOn(ids.contains(id));
}

void TileView::SetFlipTiming(float duration)
{
    for (TileItem* tile : _grid) {
        // Also removes the staggered delays of the opening reveal, which would otherwise hold back
        // later flips.
        tile->setFlipDelay(0);
        tile->setFlipDuration(duration);
    }
}

void TileView::UpdateCounter()
{
    SetText(_feedbackText,
            QStringLiteral("%1/%2").arg(_userAnswer.size()).arg(Rules().currentQuestion().size()) +
                LanguageText(LanguageTextIDs::TILE_FEEDBACK_SUFFIX));
}

} // namespace zintari
