/*
 * Gathers fixed configuration, known at compile time but for one number, with accessors for
 * choices that persist. No instance can exist; the setters write to the preference store and the
 * getters read it anew at each call.
 */
#pragma once

#include "BuildSettings.h"

#include <QString>

namespace zintari {

/// The compiled-in configuration and the player's stored sound and reminder choices.
class Settings
{
public:
    Settings() = delete;

    static constexpr const char* HOST_URL = BuildSettings::HOST_URL;
    static constexpr const char* APP_URL_ANDROID = BuildSettings::APP_URL_ANDROID;
    static constexpr const char* APP_URL_IOS = BuildSettings::APP_URL_IOS;
    static constexpr const char* SHARE_APP_URL = BuildSettings::SHARE_APP_URL;
    static constexpr const char* INFO_WEBSITE_URL = BuildSettings::INFO_WEBSITE_URL;
    static constexpr const char* INFO_FAQ_URL = BuildSettings::INFO_FAQ_URL;
    static constexpr const char* INFO_TERMS_URL = BuildSettings::INFO_TERMS_URL;
    static constexpr const char* INFO_PRIVACY_URL = BuildSettings::INFO_PRIVACY_URL;
    static constexpr bool ANALYTICS_ENABLED = true;
    static constexpr int NEW_FEATURES_VERSION = 1;
    static constexpr int groceriesNotificationId = 10;
    // Computed from the build's version string at run time, hence not constexpr. Being set during
    // static initialisation, it may still read 0 from another source file's static initialiser.
    static const int SERVER_VERSION_NR;

    // These texts are the storage keys: change one and the stored choice is no longer found, so
    // the default applies.
    static constexpr QLatin1String REDACTIONAL_NOTIFICATIONS_ENABLED_ID{"RedactionalNotificationsEnabled"};
    static constexpr QLatin1String DAILY_NOTIFICATIONS_ENABLED_ID{"DailyNotificationsEnabled"};
    static constexpr QLatin1String GROCERIES_NOTIFICATIONS_ENABLED_ID{"GroceriesNotificationsEnabled"};
    static constexpr QLatin1String DAILY_NOTIFICATION_TIME_ID{"DailyNotificationTime"};

    /// The server protocol version of an app version: "1.4" gives 140.
    static int ProtocolVersionOf(QString appVersion);

    static constexpr float elementsAnimationDuration() { return 0.3F; }

    static bool audioEnabled();
    static void setAudioEnabled(bool enabled);
    static bool redactionalNotificationsEnabled();
    static void setRedactionalNotificationsEnabled(bool enabled);
    static bool dailyNotificationsEnabled();
    static void setDailyNotificationsEnabled(bool enabled);
    static bool groceriesNotificationsEnabled();
    static void setGroceriesNotificationsEnabled(bool enabled);
    /// As HH:MM.
    static QString dailyNotificationTime();
    // Stored as given, with no check of the form, so the caller must pass HH:MM.
    static void setDailyNotificationTime(const QString& time);
};

} // namespace zintari
