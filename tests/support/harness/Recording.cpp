/*
 * Stands in for the device: each service notes what the app asked of it in one shared Recording.
 * Most calls leave two traces, one in a plain list or flag for a test to check and one in the
 * event log through Log, which stamps it with the current stepped time. MakeRecordingPlatform
 * joins the services together, and they hold the recording by reference, so it has to outlive the
 * platform. Answers the app asks for, such as the notification permission, are read from the
 * recording at that moment.
 */
#include "support/harness/Recording.h"

#include "framework/audio/AudioManager.h"
#include "platform/desktop/DesktopPush.h"
#include "platform/desktop/DesktopSignIn.h"

#include <QJsonObject>

namespace zintari {

namespace {

// Keeps a missing text apart from an empty one: a null string becomes JSON null, an empty one
// stays "".
QJsonValue TextOrNull(const QString& text)
{
    return text.isNull() ? QJsonValue() : text;
}

// The tracker's calls are named as the app's tracking bridge names them; a share tells its text.
void LogPluginCall(Recording& recording, const StandInJavaBridge::Call& call)
{
    // Only the calls named here become events; the others are still found in pluginCalls.
    // "trackView" is logged as "TrackView".
    const QJsonArray arguments = QJsonArray::fromVariantList(call.arguments);
    if (call.method == "trackView" || call.method == "trackClick")
        recording.Log("analytics",
                      {{"call", call.method.front().toUpper() + call.method.mid(1)}, {"args", arguments}});
    else if (call.method == "shareText" || call.method == "shareFile")
        recording.Log("share", {{"text", arguments.at(1)}});
}

class RecordingAudio final : public AudioOutput
{
public:
    explicit RecordingAudio(Recording& recording) : _recording(recording)
    {
        // The recording outlives a restart, so music left playing by the last app is cleared when
        // the next one gets its audio.
        _recording.music = Music::Stopped;
    }

    void Play(int player, const QString& clip, bool /*loop*/) override
    {
        // Music and effects are both logged as "sound", but only effects go into the list of
        // sounds.
        _recording.Log("sound", {{"id", clip}});
        if (player == AudioManager::MUSIC_PLAYER)
            _recording.music = Music::Playing;
        else
            _recording.sounds.append(clip);
    }

    void Stop(int player) override
    {
        if (player == AudioManager::MUSIC_PLAYER)
            _recording.music = Music::Stopped;
    }

    void SetPaused(int player, bool paused) override
    {
        // Pausing or resuming does not bring stopped music back: after Stop, SetPaused(false)
        // leaves it stopped.
        if (player == AudioManager::MUSIC_PLAYER && _recording.music != Music::Stopped)
            _recording.music = paused ? Music::Paused : Music::Playing;
    }

    void SetSuspended(bool /*suspended*/) override {}

private:
    using Music = Recording::Music;
    Recording& _recording;
};

class RecordingShell final : public Shell
{
public:
    explicit RecordingShell(Recording& recording) : _recording(recording) {}

    void OpenUrl(const QString& url) override
    {
        _recording.openedUrls.append(url);
        _recording.Log("open", {{"url", url}});
    }
    // Only raises the flag; the program runs on, so a test can check it afterwards.
    void Quit() override { _recording.quit = true; }

private:
    Recording& _recording;
};

class RecordingScheduler final : public LocalScheduler
{
public:
    explicit RecordingScheduler(Recording& recording) : _recording(recording) {}

    void Schedule(const LocalNotification& notification) override
    {
        _recording.schedulerCalls.append(QStringLiteral("Schedule %1").arg(notification.id));
        // A second notification with the same id takes the place of the first: scheduling 3 twice
        // leaves two calls in schedulerCalls but one pending entry.
        _recording.notifications.insert(notification.id, notification);
        _recording.Log("schedule", {{"id", notification.id},
                                    {"delayMs", notification.delayMs},
                                    {"title", TextOrNull(notification.title)},
                                    {"message", TextOrNull(notification.message)}});
    }

    // Cancelling an id that is not pending is still recorded as a call.
    void Cancel(int id) override
    {
        _recording.schedulerCalls.append(QStringLiteral("Cancel %1").arg(id));
        _recording.notifications.remove(id);
        _recording.Log("cancel", {{"id", id}});
    }

    // Noted as a call only: pending notifications stay, and no event is logged.
    void DeleteAllChannels() override { _recording.schedulerCalls.append("DeleteAllChannels"); }

private:
    Recording& _recording;
};

class RecordingPush final : public DesktopPush
{
public:
    explicit RecordingPush(Recording& recording) : _recording(recording) {}

    void RequireConsent() override { Note("RequireConsent"); }
    void Start(const QString& appId) override { Note("Start", {appId}); }
    void ClearNotifications() override { Note("ClearNotifications"); }
    // Read afresh each time, so a change made by a test counts from the next question on.
    Permission permission() const override { return _recording.notificationPermission; }

    void SetConsent(bool given) override
    {
        // The base class is told as well, so that it goes on keeping its own state.
        DesktopPush::SetConsent(given);
        Note("SetConsent", {given});
    }

    void SetSubscription(bool subscribed) override
    {
        DesktopPush::SetSubscription(subscribed);
        Note("SetSubscription", {subscribed});
    }

private:
    // A flag is also written after the name, as in "SetConsent true".
    void Note(const QString& call, const QVariantList& arguments = {})
    {
        // Only a leading true or false is added to the name. Start has a text as its argument, so
        // it is noted as plain "Start"; the event carries the arguments either way.
        const bool hasFlag = !arguments.isEmpty() && arguments.first().typeId() == QMetaType::Bool;
        _recording.pushCalls.append(hasFlag ? call + ' ' + arguments.first().toString() : call);
        _recording.Log("push", {{"call", call}, {"args", QJsonArray::fromVariantList(arguments)}});
    }

    Recording& _recording;
};

} // namespace

QStringList Recording::Tracked(const QString& method) const
{
    QStringList labels;
    for (const StandInJavaBridge::Call& call : pluginCalls) {
        // Skips the first argument and joins the next four: a call with (x, a, b, c, d) gives
        // "a/b/c/d".
        if (call.method == method)
            labels.append(QVariant(call.arguments.mid(1, 4)).toStringList().join(u'/'));
    }
    return labels;
}

// A start exactly at `since` counts, as 0. With starts at 2 and 5 and `since` at 3, the result is
// one time, 2. It reads the event log, so starts already handed out by TakeEvents are not found.
QList<double> Recording::SoundTimes(const QString& clip, double since) const
{
    QList<double> times;
    for (const QJsonValue event : events) {
        if (event["kind"] == "sound" && event["id"] == clip && event["time"].toDouble() >= since)
            times.append(event["time"].toDouble() - since);
    }
    return times;
}

void Recording::Log(const QString& kind, QJsonObject details)
{
    // Written last, so these two replace any "time" or "kind" among the details.
    details.insert("time", now);
    details.insert("kind", kind);
    events.append(details);
}

std::unique_ptr<Platform> MakeRecordingPlatform(Recording& recording)
{
    auto platform = std::make_unique<Platform>();
    // The lambdas are tied to no receiver, so these connections last as long as the platform's own
    // notices and analytics objects.
    QObject::connect(&platform->notices, &Notices::OnPosted,
                     [&recording](const QString& text) { recording.notices.append(text); });
    QObject::connect(
        &platform->analytics, &AnalyticsLog::OnReported,
        [&recording](const QString& call, const QVariantList& arguments) {
            // The tracker calls that come through the bridge are logged under the same kind, so a
            // driver finds both in one stream.
            recording.Log("analytics", {{"call", call}, {"args", QJsonArray::fromVariantList(arguments)}});
        });
    platform->audio = std::make_unique<RecordingAudio>(recording);
    platform->java = std::make_unique<StandInJavaBridge>([&recording](const auto& call) {
        // Every call is kept here in full, before the few that matter to a driver are picked out
        // for the log.
        recording.pluginCalls.append(call);
        LogPluginCall(recording, call);
    });
    platform->shell = std::make_unique<RecordingShell>(recording);
    platform->facebook = std::make_unique<DesktopFacebook>(platform->notices);
    platform->apple = std::make_unique<DesktopAppleSignIn>(platform->notices);
    platform->scheduler = std::make_unique<RecordingScheduler>(recording);
    platform->push = std::make_unique<RecordingPush>(recording);
    return platform;
}

} // namespace zintari
