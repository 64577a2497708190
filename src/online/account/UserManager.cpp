#include "online/account/UserManager.h"

#include "engine/Engine.h"
#include "framework/Settings.h"
#include "framework/views/ViewsManager.h"

namespace zintari {

namespace {

constexpr QLatin1String ACCEPTED_PRIVACY_POLICY_SAVE_ID{"AcceptedPrivacyPolicy"};
constexpr QLatin1String LAST_VIEWED_FEATURES_VERSION_SAVE_ID{"LastViewedFeaturesVersion"};

void SetNewFeaturesViewed()
{
    Prefs().SetInt(LAST_VIEWED_FEATURES_VERSION_SAVE_ID, Settings::NEW_FEATURES_VERSION);
}

} // namespace

bool UserManager::acceptedPrivacyPolicy() const
{
    return Prefs().GetInt(ACCEPTED_PRIVACY_POLICY_SAVE_ID) == 1;
}

void UserManager::setAcceptedPrivacyPolicy(bool accepted)
{
    Prefs().SetInt(ACCEPTED_PRIVACY_POLICY_SAVE_ID, accepted ? 1 : 0);
}

void UserManager::AttemptAutoLogin()
{
    _currentUser.reset();
    ViewsManager::Instance().ShowView(View::LOGIN_OPTIONS_VIEW);
}

void UserManager::StartOfflineSession()
{
    _currentUser.reset();
    SetNewFeaturesViewed();
    ViewsManager::Instance().ShowView(View::MAIN_MENU_VIEW);
}

} // namespace zintari
