/*
 * Runs a panel that turns the typed fields and toggles into one notification for the platform's
 * scheduler. The id field is filled when the panel is complete and again after a schedule request,
 * so repeated presses start from a newly drawn id.
 */
#include "device/testscreens/LocalNotificationsView.h"

#include "engine/Random.h"
#include "platform/Platform.h"

namespace zintari {

namespace {

constexpr int ID_COUNT = 1'000'000;

// Typed gives an empty text for an empty field; this makes it null, so the scheduler can tell
// "none" from a text.
QString NoneIfEmpty(const QString& text)
{
    return text.isEmpty() ? QString() : text;
}

} // namespace

void LocalNotificationsView::componentComplete()
{
    PluginTestView::componentComplete();
    SetRandomId();
}

void LocalNotificationsView::HandleScheduleNotifcationButtonClicked()
{
    const std::optional<int> id = TypedNumber("Id");
    const std::optional<int> delayMs = TypedNumber("Delay");
    // An Id or Delay such as "12a" stops here, leaving the typed id as it was.
    if (!id || !delayMs)
        return;
    Platform::Current().scheduler->Schedule({
        .id = *id,
        .delayMs = *delayMs,
        .title = Typed("Title"),
        .message = Typed("Body"),
        .sound = Property(Find("Content/SoundToggle"), "checked").toBool(),
        .vibrate = Property(Find("Content/VibrateToggle"), "checked").toBool(),
        .largeIcon = QStringLiteral(""),
        .soundName = NoneIfEmpty(Typed("Sound")),
        .channel = Typed("ChannelTitle"),
        .channelDescription = NoneIfEmpty(Typed("ChannelDescription")),
    });
    SetRandomId();
}

void LocalNotificationsView::HandleDeleteAllChannelsButtonClicked()
{
    Platform::Current().scheduler->DeleteAllChannels();
}

void LocalNotificationsView::SetRandomId()
{
    SetText(Field("Id"), QString::number(RandomInt(0, ID_COUNT)));
}

} // namespace zintari
