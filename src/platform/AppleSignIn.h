#pragma once

#include <QString>

#include <functional>

namespace zintari {

/// What the app uses of Sign in with Apple.
class AppleSignIn
{
public:
    /// An error text, or else the user. What Apple withholds is a null text.
    struct Answer
    {
        QString error;
        QString userId;
        QString email;
        QString displayName;
        QString idToken;
        int userDetectionStatus = 0;
    };
    using Callback = std::function<void(const Answer&)>;

    virtual ~AppleSignIn() = default;

    virtual bool isAvailable() const = 0;
    virtual void LogIn(Callback callback) = 0;
};

} // namespace zintari
