/*
 * Tells the view manager which screens exist: first the fixed list, then those that each game in
 * the catalogue names itself. The test panels take another way: they are not registered here but
 * put straight into the scene's container for views.
 */
#include "app/Screens.h"

#include "engine/Engine.h"
#include "framework/views/ViewsManager.h"
#include "games/Catalogue.h"

namespace zintari {

namespace {

// clang-format off
constexpr const char* SCREENS[] = {
    // Menus, and the way through a game
    "MainMenuView",
    "NewFeaturesView",
    "SelectGameView",
    "GameStartView",
    "GameInstructionsView",
    "CountDownView",
    "GameEndView",

    // Account
    "LoginOptionsView",
    "EmailRegisterView",
    "EmailLoginView",
    "ForgotPasswordView",
    "OptionalInfoView",
    "ProfileView",
    "ErrorView",
    "UpdateRequiredView",

    // Daily test, statistics and friends
    "DailyTestView",
    "DailyTestEndView",
    "SelectStatisticsView",
    "GameStatisticsView",
    "FriendsView",
    "AddFriendsView",
    "FriendStatisticsView",

    // Settings and information
    "PrivacyPolicyView",
    "SettingsView",
    "NotificationsView",
    "AboutView",

};
// clang-format on

} // namespace

void RegisterScreens()
{
    ViewsManager& views = ViewsManager::Instance();
    for (const char* name : SCREENS)
        views.RegisterView(name);
    // A game brings its own screen names through its module, so a new game needs no entry in
    // SCREENS.
    for (const GameModule* game : Catalogue().games) {
        for (const QString& name : game->Screens())
            views.RegisterView(name);
    }
}

QStringList TestScreenNames()
{
    // The command line accepts exactly these names for --test-screen and lists them in its help.
    return {"AtTrackerView", "LocalNotificationsView", "NativeSharingView", "SignInWithAppleView"};
}

QQuickItem* ShowTestScreen(const QString& name)
{
    Engine& engine = Engine::Current();
    // Cuts by length alone, without checking the ending, so the name must end in the suffix. If
    // that is "View", AtTrackerView loads AtTrackerLayout. The main scene must be loaded already,
    // since the parent is looked up inside it.
    return engine.Instantiate(name.chopped(View::GAME_VIEW_SUFFIX.size()) + "Layout",
                              FindChild(engine.root(), "Canvas/CanvasSafeArea/ViewsContainer"));
}

} // namespace zintari
