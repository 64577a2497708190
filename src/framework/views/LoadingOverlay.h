#pragma once

#include "engine/Element.h"

namespace zintari {

/// The spinner over a screen that waits. Unless it is shown at once or for good, it times out.
class LoadingOverlay : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Element::Element;

    void Show(bool showPermanent, bool showInstant);
    /// Times the wait as a temporary overlay does, but shows nothing.
    void Watch();
    void Hide();

signals:
    void OnTimedOut();

protected:
    void componentComplete() override;

private:
    void Display();
};

} // namespace zintari
