#pragma once

#include "framework/items/AnimatedFeedbackIcon.h"
#include "framework/resources/InstanceList.h"
#include "gameflow/play/GameView.h"
#include "games/memory/tile/TileItem.h"

namespace zintari {

/// The screen of the Tegelspel: it lights each pattern, takes the taps, and shows what was right.
class TileView : public GameView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;

protected:
    void Init() override;

private:
    void RevealTilesOnStart();
    void SetupNextQuestion();
    void EnableGrid();
    void HandleTileClicked(int id);
    void ShowVerdict(bool correct);
    void ContinueOrEndGame();

    /// Lights these tiles and darkens all others.
    void Light(const QList<int>& ids);
    void SetFlipTiming(float duration);
    void UpdateCounter();

    QQuickItem* _gridPanel = nullptr;
    QQuickItem* _feedbackText = nullptr;
    FeedbackIcons _feedback;
    /// The tiles of the largest grid, made once; a game uses the first so many.
    InstanceList<TileItem> _grid;
    QList<int> _userAnswer;
};

} // namespace zintari
