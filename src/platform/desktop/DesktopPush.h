#pragma once

#include "platform/PushService.h"

namespace zintari {

/// No push messages reach a desktop. Its permission reads as granted, because the reminders hang on it.
class DesktopPush : public PushService
{
public:
    void RequireConsent() override {}
    void Start(const QString& /*appId*/) override {}
    void SetConsent(bool given) override { _hasConsent = given; }
    bool hasConsent() const override { return _hasConsent; }
    Permission permission() const override { return Permission::Authorized; }
    void SetSubscription(bool subscribed) override { _subscribed = subscribed; }
    void ClearNotifications() override {}

    bool subscribed() const { return _subscribed; }

private:
    bool _hasConsent = false;
    bool _subscribed = false;
};

} // namespace zintari
