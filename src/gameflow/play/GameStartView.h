#pragma once

#include "gameflow/play/SelectedGameView.h"

namespace zintari {

/// Between choosing a game and playing it: its name, level, high score and what it is about.
class GameStartView : public SelectedGameView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void GoBack() override;
    Q_INVOKABLE void HandleStartButtonClicked();

protected:
    void Init() override;

private:
    void ShowWithHighscore(int highscore);
    void ShowLevelAndExplanation();

    QQuickItem* _content = nullptr;
};

} // namespace zintari
