#include "support/OnlineTest.h"

#include "device/notifications/NotificationManager.h"
#include "online/account/UserManager.h"

namespace zintari {

OnlineTest::OnlineTest(const QStringList& serverArguments) : server(serverArguments)
{
    app.UseServer(server.url());
    UserManager::Instance().setAcceptedPrivacyPolicy(true);
    NotificationManager::Instance().AcceptPrivacyPolicy();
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

} // namespace zintari
