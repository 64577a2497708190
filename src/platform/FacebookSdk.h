#pragma once

#include <QImage>
#include <QVariantMap>

#include <functional>

namespace zintari {

/// What the app uses of Facebook. Callbacks run on the main thread, at once or later.
class FacebookSdk
{
public:
    struct AccessToken
    {
        QString tokenString;
        QStringList permissions;
    };

    struct Answer
    {
        /// Empty when all went well.
        QString error;
        QVariantMap result;
        QImage picture;
    };
    using Callback = std::function<void(const Answer&)>;

    virtual ~FacebookSdk() = default;

    virtual void Init(Callback completed) = 0;
    virtual bool isInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual bool isLoggedIn() const = 0;
    /// Empty while nobody is logged in.
    virtual AccessToken currentAccessToken() const = 0;
    virtual void RefreshCurrentAccessToken(Callback callback) = 0;
    virtual void LogInWithReadPermissions(const QStringList& permissions, Callback callback) = 0;
    virtual void LogOut() = 0;

    /// A GET request to the graph.
    virtual void Api(const QString& path, Callback callback) = 0;
    /// The invite dialog; the result's "to" holds those who were chosen.
    virtual void AppRequest(const QString& message, const QString& title, Callback callback) = 0;
};

} // namespace zintari
