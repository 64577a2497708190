#include "online/account/UserManager.h"
#include "online/statistics/StatisticsManager.h"
#include "support/OnlineTest.h"

#include <QQuickWindow>
#include <QTest>

namespace zintari {

namespace {

class PasswordChangeOnTheWay : public OnlineTest
{
protected:
    /// Types over the fields from this one on, with Enter after each.
    void Submit(const QString& firstField, const QStringList& texts)
    {
        app.Tap("CenterPanel/" + firstField);
        for (const QString& text : texts) {
            app.Key(Qt::Key_End);
            for (qsizetype left = TextOf(app.top()->window()->activeFocusItem()).size(); left > 0; --left)
                app.Key(Qt::Key_Backspace);
            app.Type(text);
            app.Key(Qt::Key_Return);
        }
    }
};

// The server hangs while it takes a new password, as when it is paused, and then carries the change
// out. The app has said only that the server was slow, and goes on as the player who is signed in.
TEST_F(PasswordChangeOnTheWay, KeepsThisDeviceSignedIn)
{
    app.UseServer(server.url(), std::chrono::seconds(1));
    Open("ProfileView");
    server.Freeze();
    Submit("UsernameField", {"Anna", "Anna@example.org", "1949", "nieuwer", "nieuwer"});
    app.StepUntil([&] { return app.popupName() == "AlertPopup"; });
    EXPECT_EQ(app.Text("HeaderPanel/HeaderText"), "Helaas");
    BackAndSettle();
    EXPECT_EQ(app.viewName(), "MainMenuView");
    ASSERT_TRUE(UserManager::Instance().currentUser());

    server.Recover();
    // The change is hashed and stored meanwhile.
    QTest::qWait(5000);
    app.UseServer(server.url(), std::chrono::seconds(30));

    SubmitScore("Memory", 30);
    app.Step(1);
    EXPECT_EQ(app.popupName(), "") << app.Text("HeaderPanel/HeaderText").toStdString() << ": "
                                   << app.Text("ContentPanel/MessageText").toStdString();
    const QList<Score>& scores = StatisticsManager::Instance().recentScores();
    ASSERT_FALSE(scores.isEmpty());
    EXPECT_EQ(scores.last().score, 30);
}

} // namespace

} // namespace zintari
