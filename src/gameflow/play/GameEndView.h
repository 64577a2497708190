#pragma once

#include "gameflow/play/SelectedGameView.h"
#include "online/wire/Records.h"

namespace zintari {

class Graph;

/// The outcome of a finished game, with the graph of recent scores and the ways to go on.
class GameEndView : public SelectedGameView
{
    Q_OBJECT
    QML_ELEMENT
    /// The balloon will drop in, and the layout makes room for it.
    Q_PROPERTY(bool balloonDue READ balloonDue NOTIFY balloonDueChanged)

public:
    void Show() override;
    void Hide() override;
    void GoBack() override;
    Q_INVOKABLE void HandleRestartButtonClicked();
    Q_INVOKABLE void HandleDifferentGameButtonClicked();
    Q_INVOKABLE void HandleContinueButtonClicked();
    Q_INVOKABLE void HandleBalloonClicked() { RaiseBalloon(); }
    void HandleDifficultyUpButtonClicked() override;
    bool balloonDue() const { return _balloonDue; }

signals:
    void balloonDueChanged();

protected:
    void Init() override;
    void HandleElementsShown() override;
    void HideElements(Action next) override;

private:
    void TakeOverFinishedGame();
    void ShowResults();
    QString Feedback() const;
    void DropBalloon();
    void RaiseBalloon();

    Graph* _graph = nullptr;
    QQuickItem* _balloon = nullptr;
    bool _balloonDue = false;
    bool _balloonDown = false;
    // Copies: the statistics screen, which can be visited from here, overwrites the manager's.
    QList<Score> _recentScores;
    int _prevHighscore = 0;
    bool _firstScore = false;
    // The server did not save the game, so the graph holds only earlier ones and grows no new line.
    bool _scoreRefused = false;
};

} // namespace zintari
