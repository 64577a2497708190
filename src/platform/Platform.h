#pragma once

#include "platform/AnalyticsLog.h"
#include "platform/AppleSignIn.h"
#include "platform/AudioOutput.h"
#include "platform/FacebookSdk.h"
#include "platform/JavaBridge.h"
#include "platform/LocalScheduler.h"
#include "platform/Notices.h"
#include "platform/PushService.h"
#include "platform/Shell.h"
#include "platform/WebClient.h"

#include <memory>

namespace zintari {

/// The outside services, one small interface each. One platform exists at a time: the desktop's in
/// the app, a recording one in the tests.
class Platform
{
public:
    Platform();
    ~Platform();
    Q_DISABLE_COPY_MOVE(Platform)
    static Platform& Current();

    Notices notices;
    AnalyticsLog analytics;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<JavaBridge> java;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<WebClient> web;
    std::unique_ptr<FacebookSdk> facebook;
    std::unique_ptr<AppleSignIn> apple;
    std::unique_ptr<LocalScheduler> scheduler;
    std::unique_ptr<PushService> push;
};

} // namespace zintari
