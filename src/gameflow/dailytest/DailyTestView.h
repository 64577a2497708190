#pragma once

#include "framework/resources/InstanceList.h"
#include "gameflow/dailytest/DailyTestScreen.h"

namespace zintari {

class Game;

/// Today's test: its steps, how far the player has come, and the way to the next one.
class DailyTestView : public DailyTestScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;

    Q_INVOKABLE void HandleContinueButtonClicked();

protected:
    void HideElements(Action next) override;

private:
    void AddStep(const Game& game);
    /// The test on the screen is of a day that is over.
    static bool ShowsAnEarlierDay();

    InstanceList<> _dailyTestItems;
    bool _leaving = false;
};

} // namespace zintari
