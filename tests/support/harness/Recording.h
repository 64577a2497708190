#pragma once

#include "platform/Platform.h"
#include "platform/StandInJavaBridge.h"

#include <QMap>
#include <QStringList>

namespace zintari {

/// What the app has asked of the outside world.
struct Recording
{
    enum class Music { Stopped, Playing, Paused };

    struct Request
    {
        QString path;
        QString json;
    };

    /// The effects, in order.
    QStringList sounds;
    Music music = Music::Stopped;
    QList<StandInJavaBridge::Call> pluginCalls;
    QStringList openedUrls;
    QStringList notices;
    bool quit = false;
    QList<Request> requests;
    /// What the app is told when it asks; a test may change it.
    bool hasNetwork = true;
    PushService::Permission notificationPermission = PushService::Permission::Authorized;
    /// What has been scheduled and not cancelled, by id. Nothing is ever delivered.
    QMap<int, LocalNotification> notifications;
    /// Such as "Schedule 3", "Cancel 10" and "DeleteAllChannels".
    QStringList schedulerCalls;
    /// Such as "Start" and "SetConsent true".
    QStringList pushCalls;

    /// The tracker's calls of one kind, each as "chapter1/chapter2/chapter3/page".
    QStringList Tracked(const QString& method) const;
};

/// A platform that does nothing but write in `recording`. It is given its web client by the harness.
std::unique_ptr<Platform> MakeRecordingPlatform(Recording& recording);

} // namespace zintari
