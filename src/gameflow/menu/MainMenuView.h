#pragma once

#include "framework/views/View.h"

namespace zintari {

class MultiTargetButton;

/// The home screen. What needs an account is locked for a guest, and the daily test once it is done.
class MainMenuView : public View
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void GoBack() override { AskToQuit(); }
    Q_INVOKABLE void HandleSettingsButtonClicked();
    Q_INVOKABLE void HandleDailyTestButtonClicked();
    Q_INVOKABLE void HandlePracticeButtonClicked();
    Q_INVOKABLE void HandleStatisticsButtonClicked();
    Q_INVOKABLE void HandleFriendsManagementButtonClicked();

protected:
    void Init() override;
    void HandleElementsShown() override;

private:
    void PromptRateApp();
    void UpdateCountDown();

    MultiTargetButton* _dailyTestButton = nullptr;
    MultiTargetButton* _statisticsButton = nullptr;
    MultiTargetButton* _friendsManagementButton = nullptr;
    QQuickItem* _timerText = nullptr;
};

} // namespace zintari
