#pragma once

#include "framework/views/View.h"

namespace zintari {

class MultiTargetButton;

/// The sound switch, and the ways to the notifications, the profile, the store, the about page and out.
class SettingsView : public View
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void GoBack() override;
    Q_INVOKABLE void HandleNotificationsButtonClicked();
    Q_INVOKABLE void HandleAudioButtonClicked();
    Q_INVOKABLE void HandleRateAppButtonClicked();
    Q_INVOKABLE void HandleAboutButtonClicked();
    Q_INVOKABLE void HandleProfileButtonClicked();
    Q_INVOKABLE void HandleLogoutButtonClicked();

protected:
    void Init() override;

private:
    QQuickItem* _audioToggle = nullptr;
    MultiTargetButton* _profileButton = nullptr;
};

} // namespace zintari
