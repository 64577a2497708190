#pragma once

#include "engine/Element.h"

namespace zintari {

/// What the window shows before the main scene. It keeps real time.
class Splash : public Element
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual void Start() = 0;

signals:
    /// The main scene may come in.
    void OnFinished();
};

} // namespace zintari
