#include "platform/desktop/DesktopSignIn.h"

namespace zintari {

namespace {

constexpr QLatin1String NOT_LOGGED_IN{"Not logged in"};
constexpr QLatin1String NO_FACEBOOK_NOTICE{"Facebook is op dit apparaat niet beschikbaar."};

} // namespace

void DesktopFacebook::RefreshCurrentAccessToken(Callback callback)
{
    callback({.error = NOT_LOGGED_IN});
}

void DesktopFacebook::LogInWithReadPermissions(const QStringList& /*permissions*/, Callback callback)
{
    _notices.Post(NO_FACEBOOK_NOTICE);
    callback({.error = NOT_LOGGED_IN});
}

void DesktopFacebook::Api(const QString& /*path*/, Callback callback)
{
    callback({.error = NOT_LOGGED_IN});
}

// Answered as a dialog that was closed: an error would make the app advise trying again.
void DesktopFacebook::AppRequest(const QString& /*message*/, const QString& /*title*/, Callback callback)
{
    _notices.Post(NO_FACEBOOK_NOTICE);
    callback({});
}

void DesktopAppleSignIn::LogIn(Callback callback)
{
    _notices.Post("Inloggen met Apple is op dit apparaat niet beschikbaar.");
    callback({.error = NOT_LOGGED_IN});
}

} // namespace zintari
