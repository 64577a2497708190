#pragma once

#include "device/testscreens/PluginTestView.h"

namespace zintari {

/// Sends page views and clicks straight to the tracking bridge, with labels as they are typed.
class AtTrackerView : public PluginTestView
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void HandleTrackViewButtonClicked();
    Q_INVOKABLE void HandleTrackClickButtonClicked();

protected:
    void componentComplete() override;
};

} // namespace zintari
