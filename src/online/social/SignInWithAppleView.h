#pragma once

#include "engine/Element.h"

namespace zintari {

/// A developer's panel that tries the Apple sign-in and shows what came back. It is not a screen:
/// instantiate SignInWithAppleLayout where it is wanted.
class SignInWithAppleView : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Element::Element;

    Q_INVOKABLE void HandleSignInWithAppleButtonClicked();

protected:
    void componentComplete() override;
};

} // namespace zintari
