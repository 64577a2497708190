#pragma once

#include "gameflow/dailytest/DailyTestScreen.h"

namespace zintari {

class Graph;

/// Closes a finished daily test with its total, its level and the graph of recent totals.
class DailyTestEndView : public DailyTestScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;

    Q_INVOKABLE void HandleMainMenuButtonClicked();

protected:
    void Init() override;
    void HandleElementsShown() override;

private:
    Graph* _graph = nullptr;
    QQuickItem* _scoreValueText = nullptr;
    QQuickItem* _levelValueText = nullptr;
};

} // namespace zintari
