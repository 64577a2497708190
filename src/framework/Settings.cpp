/*
 * Reads and writes the player's choices through the preference store, with no copy kept here, and
 * derives the protocol number from the app version. Switches are stored as 1 or 0 and pass through
 * one pair of helpers.
 */
#include "framework/Settings.h"

#include "engine/Engine.h"

namespace zintari {

namespace {

constexpr QLatin1String AUDIO_ENABLED_ID{"AudioEnabled"};

bool IsOn(const QString& key)
{
    // A key never written reads as 1, so each switch starts on; a stored number other than 1 is
    // off.
    return Prefs().GetInt(key, 1) == 1;
}

void Switch(const QString& key, bool on)
{
    Prefs().SetInt(key, on ? 1 : 0);
}

} // namespace

const int Settings::SERVER_VERSION_NR = ProtocolVersionOf(BuildSettings::VERSION);

int Settings::ProtocolVersionOf(QString appVersion)
{
    // Dots go before the padding: "1.4" becomes "14", then "140", while "1.4.2" gives 142. Text
    // that is not a number gives 0.
    return appVersion.remove(u'.').leftJustified(3, u'0').toInt();
}

bool Settings::audioEnabled()
{
    return IsOn(AUDIO_ENABLED_ID);
}

void Settings::setAudioEnabled(bool enabled)
{
    Switch(AUDIO_ENABLED_ID, enabled);
}

bool Settings::redactionalNotificationsEnabled()
{
    return IsOn(REDACTIONAL_NOTIFICATIONS_ENABLED_ID);
}

void Settings::setRedactionalNotificationsEnabled(bool enabled)
{
    Switch(REDACTIONAL_NOTIFICATIONS_ENABLED_ID, enabled);
}

bool Settings::dailyNotificationsEnabled()
{
    return IsOn(DAILY_NOTIFICATIONS_ENABLED_ID);
}

void Settings::setDailyNotificationsEnabled(bool enabled)
{
    Switch(DAILY_NOTIFICATIONS_ENABLED_ID, enabled);
}

bool Settings::groceriesNotificationsEnabled()
{
    return IsOn(GROCERIES_NOTIFICATIONS_ENABLED_ID);
}

void Settings::setGroceriesNotificationsEnabled(bool enabled)
{
    Switch(GROCERIES_NOTIFICATIONS_ENABLED_ID, enabled);
}

QString Settings::dailyNotificationTime()
{
    return Prefs().GetString(DAILY_NOTIFICATION_TIME_ID, QStringLiteral("19:00"));
}

void Settings::setDailyNotificationTime(const QString& time)
{
    Prefs().SetString(DAILY_NOTIFICATION_TIME_ID, time);
}

} // namespace zintari
