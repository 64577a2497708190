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
    Q_INVOKABLE void HandleInstructionsButtonClicked();
    Q_INVOKABLE void HandleStatisticsButtonClicked();
    Q_INVOKABLE virtual void HandleDifficultyUpButtonClicked();
    Q_INVOKABLE void HandleDifficultyDownButtonClicked();

protected:
    ItemList topBarButtons() const;
    void ShowLevel(QQuickItem* levelRow, int level, bool adjustable);

private:
    void ChangeLevel(int step);

    QQuickItem* _levelRow = nullptr;
};

} // namespace zintari
