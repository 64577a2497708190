#pragma once

#include "device/testscreens/PluginTestView.h"

namespace zintari {

/// Hands one notification at a time to the local scheduler.
class LocalNotificationsView : public PluginTestView
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void HandleScheduleNotifcationButtonClicked();
    Q_INVOKABLE void HandleDeleteAllChannelsButtonClicked();

protected:
    void componentComplete() override;

private:
    void SetRandomId();
};

} // namespace zintari
