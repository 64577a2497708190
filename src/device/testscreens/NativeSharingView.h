#pragma once

#include "device/testscreens/PluginTestView.h"

namespace zintari {

/// Shares a typed text, or a picture of noise.
class NativeSharingView : public PluginTestView
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void HandleShareTextButtonClicked();
    Q_INVOKABLE void HandleShareImageButtonClicked();

protected:
    void componentComplete() override;
};

} // namespace zintari
