#pragma once

#include <QString>

namespace zintari {

/// The service that brings the editors' push messages, and knows whether the app may notify at all.
class PushService
{
public:
    enum class Permission { NotDetermined, Denied, Authorized };

    virtual ~PushService() = default;

    /// Called before `Start`, it holds the service back until consent is given.
    virtual void RequireConsent() = 0;
    /// A message that arrives while the app is in front is not shown.
    virtual void Start(const QString& appId) = 0;
    virtual void SetConsent(bool given) = 0;
    virtual bool hasConsent() const = 0;
    virtual Permission permission() const = 0;
    virtual void SetSubscription(bool subscribed) = 0;
    /// Takes the service's messages out of the tray.
    virtual void ClearNotifications() = 0;
};

} // namespace zintari
