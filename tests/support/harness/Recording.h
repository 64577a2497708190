#pragma once

#include "platform/Platform.h"
#include "platform/StandInJavaBridge.h"

#include <QJsonArray>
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

    /// What a driver reports, oldest first: every clip that starts, request, notification scheduled or
    /// cancelled, analytics event, tracker call, share, link opened and call to the push service, each an
    /// object with "time" and "kind".
    QJsonArray events;
    /// The stepped seconds, which each event is stamped with. The harness moves it on with every frame.
    double now = 0;

    /// The tracker's calls of one kind, each as "chapter1/chapter2/chapter3/page".
    QStringList Tracked(const QString& method) const;
    /// When the clip started, each time since `since`, counted from then.
    QList<double> SoundTimes(const QString& clip, double since) const;
    void Log(const QString& kind, QJsonObject details);
    /// The events so far, which are then forgotten.
    QJsonArray TakeEvents() { return std::exchange(events, {}); }
};

/// A platform that does nothing but write in `recording`. It is given its web client by the harness.
std::unique_ptr<Platform> MakeRecordingPlatform(Recording& recording);

} // namespace zintari
