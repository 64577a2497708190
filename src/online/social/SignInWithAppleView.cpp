/*
 * Tries the Apple sign-in from a button and writes the outcome into a text item, as JSON for a
 * user and as plain text for an error.
 */
#include "online/social/SignInWithAppleView.h"

#include "online/social/SignInWithAppleManager.h"
#include "online/wire/JsonWriter.h"

namespace zintari {

void SignInWithAppleView::componentComplete()
{
    Element::componentComplete();
    SignInWithAppleManager& apple = SignInWithAppleManager::Instance();
    apple.Init();
    // With this item as context, the connection ends when the item is destroyed.
    connect(&apple, &SignInWithAppleManager::OnSignInWithApple, this,
            [this](const std::optional<AppleUserInfo>& userInfo, const QString& error) {
                SetText(Find("ResultText"), userInfo ? QString::fromUtf8(WriteJson(*userInfo)) : error);
            });
}

void SignInWithAppleView::HandleSignInWithAppleButtonClicked()
{
    SignInWithAppleManager::Instance().SignInWithApple();
}

} // namespace zintari
