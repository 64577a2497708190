#pragma once

#include "engine/Element.h"

namespace zintari {

/// The picture of one instruction page. Its layout is built on ScreenShotFrame.qml.
class ScreenShotItem : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    virtual void Show();
    /// Shrinks the picture away; the screen then gives it back.
    virtual void Hide();
    /// Nothing, for a still picture.
    virtual void StartAnimation() {}
};

} // namespace zintari
