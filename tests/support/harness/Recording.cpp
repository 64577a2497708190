#include "support/harness/Recording.h"

#include "framework/audio/AudioManager.h"
#include "platform/desktop/DesktopPush.h"
#include "platform/desktop/DesktopSignIn.h"

namespace zintari {

namespace {

class RecordingAudio final : public AudioOutput
{
public:
    explicit RecordingAudio(Recording& recording) : _recording(recording)
    {
        _recording.music = Music::Stopped;
    }

    void Play(int player, const QString& clip, bool /*loop*/) override
    {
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

    void OpenUrl(const QString& url) override { _recording.openedUrls.append(url); }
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
        _recording.notifications.insert(notification.id, notification);
    }

    void Cancel(int id) override
    {
        _recording.schedulerCalls.append(QStringLiteral("Cancel %1").arg(id));
        _recording.notifications.remove(id);
    }

    void DeleteAllChannels() override { _recording.schedulerCalls.append("DeleteAllChannels"); }

private:
    Recording& _recording;
};

class RecordingPush final : public DesktopPush
{
public:
    explicit RecordingPush(Recording& recording) : _recording(recording) {}

    void RequireConsent() override { _recording.pushCalls.append("RequireConsent"); }
    void Start(const QString& /*appId*/) override { _recording.pushCalls.append("Start"); }
    void ClearNotifications() override { _recording.pushCalls.append("ClearNotifications"); }
    Permission permission() const override { return _recording.notificationPermission; }

    void SetConsent(bool given) override
    {
        DesktopPush::SetConsent(given);
        _recording.pushCalls.append("SetConsent " + QVariant(given).toString());
    }

    void SetSubscription(bool subscribed) override
    {
        DesktopPush::SetSubscription(subscribed);
        _recording.pushCalls.append("SetSubscription " + QVariant(subscribed).toString());
    }

private:
    Recording& _recording;
};

} // namespace

QStringList Recording::Tracked(const QString& method) const
{
    QStringList labels;
    for (const StandInJavaBridge::Call& call : pluginCalls) {
        if (call.method == method)
            labels.append(QVariant(call.arguments.mid(1, 4)).toStringList().join(u'/'));
    }
    return labels;
}

std::unique_ptr<Platform> MakeRecordingPlatform(Recording& recording)
{
    auto platform = std::make_unique<Platform>();
    QObject::connect(&platform->notices, &Notices::OnPosted,
                     [&recording](const QString& text) { recording.notices.append(text); });
    platform->audio = std::make_unique<RecordingAudio>(recording);
    platform->java = std::make_unique<StandInJavaBridge>(
        [&recording](const auto& call) { recording.pluginCalls.append(call); });
    platform->shell = std::make_unique<RecordingShell>(recording);
    platform->facebook = std::make_unique<DesktopFacebook>(platform->notices);
    platform->apple = std::make_unique<DesktopAppleSignIn>(platform->notices);
    platform->scheduler = std::make_unique<RecordingScheduler>(recording);
    platform->push = std::make_unique<RecordingPush>(recording);
    return platform;
}

} // namespace zintari
