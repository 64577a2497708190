#include "app/GeneralManager.h"

#include "app/InitImagesCommand.h"
#include "app/InitWordsCommands.h"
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
#include "gameflow/catalogue/InitGameCategoriesCommand.h"
#include "gameflow/instructions/GameInstructionsManager.h"
#include "gameflow/play/GameView.h"
#include "games/attention/grocerycounter/GroceryCounterManager.h"
#include "games/attention/sequence/SequenceManager.h"
#include "games/attention/sorting/SortingManager.h"
#include "games/attention/unique/UniqueManager.h"
#include "games/language/anagrams/AnagramsManager.h"
#include "games/language/letterrain/LetterRainManager.h"
#include "games/language/wordsearcher/WordSearcherManager.h"
#include "games/math/correction/CorrectionManager.h"
#include "games/math/mathtiles/MathTilesManager.h"
#include "games/math/tilesum/TileSumManager.h"
#include "games/memory/groceries/GroceriesManager.h"
#include "games/memory/groceries/GroceriesTimer.h"
#include "games/memory/memory/MemoryManager.h"
#include "games/memory/pathfinder/PathFinderManager.h"
#include "online/account/UserManager.h"
#include "online/client/ErrorManager.h"
#include "online/friends/FriendsManager.h"
#include "online/social/FacebookManager.h"
#include "online/social/SignInWithAppleManager.h"
#include "online/statistics/StatisticsManager.h"

namespace zintari {

namespace {

constexpr int TARGET_FRAME_RATE = 60;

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
    GroceriesTimer::Instance().Init();
    AudioManager::Instance().Init();
    FacebookManager::Instance().Init();
    AnalyticsManager::Instance().Init();
    NotificationManager::Instance().Init();
    AtTrackerManager::Instance().Init();
    ShareManager::Instance().Init();
    SignInWithAppleManager::Instance().Init();

    GroceriesManager::Instance().Init();
    MemoryManager::Instance().Init();
    CorrectionManager::Instance().Init();
    UniqueManager::Instance().Init();
    LetterRainManager::Instance().Init();
    SequenceManager::Instance().Init();
    MathTilesManager::Instance().Init();
    AnagramsManager::Instance().Init();
    TileSumManager::Instance().Init();
    GroceryCounterManager::Instance().Init();
    WordSearcherManager::Instance().Init();
    SortingManager::Instance().Init();
    PathFinderManager::Instance().Init();

    InitResourcePoolsCommand::Execute();
    InitLanguagesCommand::Execute();
    InitGameCategoriesCommand::Execute();
    InitScreenShotItemCommand::Execute();
    InitLetterRainWordsCommand::Execute();
    InitAnagramsWordsCommand::Execute();
    InitWordSearcherWordCommand::Execute();
    InitImagesCommand::Execute();
    GamesManager::Instance().LoadSavedDailyTestData();

    ConnectFrameworkEvents();
}

void GeneralManager::Start()
{
    LanguageManager::Instance().SetCurrentLanguage(InitLanguagesCommand::DUTCH, true);
    AnalyticsManager::Instance().StartSession();
    ViewsManager::Instance().DisableInteractionWhileLoading();
    if (UserManager::Instance().acceptedPrivacyPolicy())
        UserManager::Instance().AttemptAutoLogin();
    else
        ViewsManager::Instance().ShowView(View::PRIVACY_POLICY_VIEW);
}

// The framework knows nothing of the layers above it; what it has to tell them is joined up here.
void GeneralManager::ConnectFrameworkEvents()
{
    const ViewsManager* views = &ViewsManager::Instance();
    connect(views, &ViewsManager::OnLoadingTimedOut, this, [] { ErrorManager::Instance().HandleTimeout(); });
    connect(views, &ViewsManager::OnButtonClicked, this, [](const QString& label) {
        AnalyticsManager::Instance().LogEvent("UI", "ButtonClicked", label, 1);
    });
    connect(views, &ViewsManager::OnViewShown, this, [](const View* view) {
        const bool isGame = qobject_cast<const GameView*>(view) != nullptr;
        AnalyticsManager::Instance().LogScreen(
            "View." + (isGame ? GamesManager::Instance().selectedGame()->title() : view->objectName()));
    });
}

} // namespace zintari
