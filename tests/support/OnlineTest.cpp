#include "support/OnlineTest.h"

#include "gameflow/catalogue/GamesManager.h"
#include "online/account/UserManager.h"
#include "online/statistics/StatisticsManager.h"

namespace zintari {

OnlineTest::OnlineTest(const QStringList& serverArguments) : server(serverArguments)
{
    app.UseServer(server.url());
    UserManager::Instance().setAcceptedPrivacyPolicy(true);
    Register("Anna");
}

User OnlineTest::Register(const QString& name)
{
    UserManager::Instance().Register(
        {.username = name, .email = name + "@example.org", .password = PASSWORD});
    StepUntilView("OptionalInfoView");
    Open("MainMenuView");
    return UserManager::Instance().currentUser().value();
}

void OnlineTest::SignIn(const QString& name)
{
    UserManager::Instance().Login({.email = name + "@example.org", .password = PASSWORD}, false);
    app.Settle();
}

void OnlineTest::SubmitScore(const QString& gameId, int score)
{
    app.SelectGame(gameId);
    StatisticsManager::Instance().SubmitScore(GamesManager::Instance().selectedGame()->gametype(), score);
    app.Step(0);
}

} // namespace zintari
