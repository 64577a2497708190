#pragma once

#include "framework/views/View.h"

namespace zintari {

/// The base of the screens before and after a game, which share the top bar (SelectedGameTopBar.qml)
/// and the row that changes the level (LevelRow.qml).
class SelectedGameView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only a base class")

public:
    Q_INVOKABLE virtual void HandleInstructionsButtonClicked();
    Q_INVOKABLE void HandleStatisticsButtonClicked();
    Q_INVOKABLE virtual void HandleDifficultyUpButtonClicked();
    Q_INVOKABLE void HandleDifficultyDownButtonClicked();

protected:
    ItemList topBarButtons() const;
    void ShowLevel(QQuickItem* levelRow, int level, bool adjustable);

    // For the screens that follow a game.
    bool returnedFromTopBarVisit() const;
    static void ReportGameCompleted();
    /// Their back action.
    void LeaveFinishedGame();

private:
    void ChangeLevel(int step);

    QQuickItem* _levelRow = nullptr;
};

} // namespace zintari
