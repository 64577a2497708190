#include "app/Screens.h"

#include "engine/Engine.h"
#include "framework/views/ViewsManager.h"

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

    // Memory games
    "Groceries1View",
    "Groceries1EndView",
    "Groceries2View",
    "MemoryView",
    "TileView",
    "PathFinderView",

    // Math games
    "CorrectionView",
    "MathTilesView",
    "TileSumView",

    // Attention games
    "MatchView",
    "SequenceView",
    "GroceryCounterView",
    "SortingView",
    "UniqueView",

    // Language games
    "LetterRainView",
    "AnagramsView",
    "WordSearcherView",
};
// clang-format on

} // namespace

void RegisterScreens()
{
    for (const char* name : SCREENS)
        ViewsManager::Instance().RegisterView(name);
}

QStringList TestScreenNames()
{
    return {"AtTrackerView", "LocalNotificationsView", "NativeSharingView", "SignInWithAppleView"};
}

QQuickItem* ShowTestScreen(const QString& name)
{
    Engine& engine = Engine::Current();
    return engine.Instantiate(name.chopped(View::GAME_VIEW_SUFFIX.size()) + "Layout",
                              FindChild(engine.root(), "Canvas/CanvasSafeArea/ViewsContainer"));
}

} // namespace zintari
