/*
 * Brings the main scene to life in two steps. Init sets the frame rate and drag threshold,
 * initialises the managers, lets the loader commands fill them from the game catalogue, and last
 * joins the framework's signals to the layers above. Start then sets the language, opens the
 * analytics session and goes either to the privacy policy or to an automatic login. App calls Init
 * as soon as the scene is loaded and Start after it; a run with a test screen gets Init alone.
 */
#include "app/GeneralManager.h"

#include "app/Screens.h"
#include "device/analytics/AnalyticsManager.h"
#include "device/analytics/AtTrackerManager.h"
#include "device/notifications/NotificationManager.h"
#include "device/sharing/ShareManager.h"
#include "engine/Engine.h"
#include "framework/audio/AudioManager.h"
#include "framework/items/DraggableItem.h"
#include "framework/language/LanguageManager.h"
#include "framework/popups/PopupsManager.h"
#include "framework/timer/Timer.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "gameflow/catalogue/InitGameCategoriesCommand.h"
#include "gameflow/instructions/GameInstructionsManager.h"
#include "gameflow/play/GameView.h"
#include "games/Catalogue.h"
#include "games/InitGameDataCommands.h"
#include "online/account/UserManager.h"
#include "online/client/ErrorManager.h"
#include "online/friends/FriendsManager.h"
#include "online/social/FacebookManager.h"
#include "online/social/SignInWithAppleManager.h"
#include "online/statistics/StatisticsManager.h"

namespace zintari {

namespace {

// FrameLoop divides 1000 by this in whole numbers, so 60 gives a timer interval of 16 ms.
constexpr int TARGET_FRAME_RATE = 60;

// Takes the step as a pointer to a const member function, so one loop serves both InitTimers and
// InitRules, in catalogue order.
void ForEachGame(void (GameModule::*step)() const)
{
    for (const GameModule* game : Catalogue().games)
        (game->*step)();
}

// Joins the lists in catalogue order without removing duplicates: an item that two games name
// appears twice.
QStringList PooledItems()
{
    QStringList pooled;
    for (const GameModule* game : Catalogue().games)
        pooled += game->PooledItems();
    return pooled;
}

} // namespace

void GeneralManager::Init()
{
    Engine::Current().setTargetFrameRate(TARGET_FRAME_RATE);
    DragThresholdUtil::SetDragThreshold();

    ResourcesManager::Instance().Init();
    ViewsManager::Instance().Init();
    RegisterScreens();
    PopupsManager::Instance().Init();
    LanguageManager::Instance().Init();
    GamesManager::Instance().Init();
    UserManager::Instance().Init();
    FriendsManager::Instance().Init();
    StatisticsManager::Instance().Init();
    GameInstructionsManager::Instance().Init();
    Timer::Instance().Init();
    ForEachGame(&GameModule::InitTimers);
    AudioManager::Instance().Init();
    FacebookManager::Instance().Init();
    AnalyticsManager::Instance().Init();
    NotificationManager::Instance().Init();
    AtTrackerManager::Instance().Init();
    ShareManager::Instance().Init();
    SignInWithAppleManager::Instance().Init();

    ForEachGame(&GameModule::InitRules);

    // The loaders write into the managers, so they follow the Init calls and the games' own
    // InitRules.
    InitResourcePoolsCommand::Execute(PooledItems());
    InitLanguagesCommand::Execute();
    InitGameCategoriesCommand::Execute(Catalogue());
    InitScreenShotItemCommand::Execute();
    InitLetterRainWordsCommand::Execute(Catalogue());
    InitAnagramsWordsCommand::Execute(Catalogue());
    InitWordSearcherWordCommand::Execute(Catalogue());
    InitImagesCommand::Execute(Catalogue());
    GamesManager::Instance().LoadSavedDailyTestData();

    // Connected last, so signals sent during the steps above reach none of these handlers. A
    // second Init would connect the lambdas again, and each event would then be handled twice.
    ConnectFrameworkEvents();
}

void GeneralManager::Start()
{
    LanguageManager::Instance().SetCurrentLanguage(InitLanguagesCommand::DUTCH, true);
    AnalyticsManager::Instance().StartSession();
    ViewsManager::Instance().DisableInteractionWhileLoading();
    // Without an accepted policy no login is attempted from here; the player gets the policy
    // first.
    if (UserManager::Instance().acceptedPrivacyPolicy())
        UserManager::Instance().AttemptAutoLogin();
    else
        ViewsManager::Instance().ShowView(View::PRIVACY_POLICY_VIEW);
}

// The framework knows nothing of the layers above it; what it has to tell them is joined up here.
void GeneralManager::ConnectFrameworkEvents()
{
    // With this as the context object, Qt drops the connections when either side is destroyed.
    const ViewsManager* views = &ViewsManager::Instance();
    connect(views, &ViewsManager::OnLoadingTimedOut, this, [] { ErrorManager::Instance().HandleTimeout(); });
    connect(views, &ViewsManager::OnButtonClicked, this, [](const QString& label) {
        AnalyticsManager::Instance().LogEvent("UI", "ButtonClicked", label, 1);
    });
    connect(views, &ViewsManager::OnViewShown, this, [](const View* view) {
        // A game is logged by the title of the selected game, so one must be selected before a
        // GameView is shown. Another view goes by its object name: SettingsView becomes
        // View.SettingsView.
        const bool isGame = qobject_cast<const GameView*>(view) != nullptr;
        AnalyticsManager::Instance().LogScreen(
            "View." + (isGame ? GamesManager::Instance().selectedGame()->title() : view->objectName()));
    });
}

} // namespace zintari
