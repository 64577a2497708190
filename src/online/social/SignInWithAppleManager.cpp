/*
 * Runs the platform's Apple sign-in and reports through one signal, either with user info and an
 * empty error or with no user info and an error text. If sign-in is unavailable the signal is sent
 * before SignInWithApple returns, so listeners must connect first.
 */
#include "online/social/SignInWithAppleManager.h"

#include "platform/Platform.h"

namespace zintari {

namespace {

AppleUserInfo UserInfoIn(const AppleSignIn::Answer& answer)
{
    // Only a null string counts as absent; an empty one that is not null stays a value.
    const auto given = [](const QString& text) { return text.isNull() ? std::nullopt : std::optional(text); };
    return {
        .userId = given(answer.userId),
        .email = given(answer.email),
        .displayName = given(answer.displayName),
        .idToken = given(answer.idToken),
        .userDetectionStatus = static_cast<UserDetectionStatus>(answer.userDetectionStatus),
    };
}

} // namespace

bool SignInWithAppleManager::canSignInWithApple() const
{
    return Platform::Current().apple->isAvailable();
}

void SignInWithAppleManager::SignInWithApple()
{
    if (!canSignInWithApple()) {
        emit OnSignInWithApple(std::nullopt, "Sign in with Apple not available on this device");
        return;
    }
    Platform::Current().apple->LogIn([this](const AppleSignIn::Answer& answer) {
        if (answer.error.isEmpty())
            emit OnSignInWithApple(UserInfoIn(answer), {});
        else
            emit OnSignInWithApple(std::nullopt, "SignInWithApple failed: " + answer.error);
    });
}

} // namespace zintari
