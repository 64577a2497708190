#include "online/account/UserManager.h"
#include "support/ScriptedServerTest.h"

namespace zintari {

namespace {

using TokenlessSignIn = ScriptedServerTest;

// Without a token the account cannot be reached again, by the next request nor after a restart: such a
// reply is of no use, and is reported as one instead of being taken for a sign-in.
TEST_F(TokenlessSignIn, IsReportedAndSignsNobodyIn)
{
    for (const char* reply :
         {R"({"success":true,"user":{"id":7}})", R"({"success":true,"user":{"id":7},"token":""})"}) {
        SCOPED_TRACE(reply);
        UserManager::Instance().Logout();
        app.Settle();
        Answer(reply);
        UserManager::Instance().Login({.email = "a@b", .password = "x"}, false);
        app.Settle();
        EXPECT_EQ(app.popupName(), QString("AlertPopup"));
        EXPECT_FALSE(UserManager::Instance().currentUser());
        if (!app.popupName().isEmpty())
            TapAndSettle("ButtonsPanel/CloseButton");
    }
}

} // namespace

} // namespace zintari
