#include "support/ScriptedServerTest.h"

#include <QElapsedTimer>

namespace zintari {

namespace {

using LongFriendList = ScriptedServerTest;

// Every row adds its rounded boxes and pictures to the window; that must cost the same for the last row
// as for the first, or a long list holds the whole app still while it is built.
TEST_F(LongFriendList, IsBuiltInTimeThatGrowsWithItsLength)
{
    SignIn();
    const auto secondsToShow = [&](int count) {
        QByteArray friends;
        for (int i = 0; i < count; ++i)
            friends += (i ? "," : "") + QByteArray(R"({"id":)") + QByteArray::number(i + 10) +
                       R"(,"username":"Speler )" + QByteArray::number(i) + "\"}";
        Answer(R"({"success":true,"friends":[)" + friends + "]}");
        QElapsedTimer timer;
        timer.start();
        app.Show("FriendsView");
        app.StepUntil([&] { return app.Shows("CenterPanel/ScrollContentPanel/ItemsPanel/FriendItem"); }, 30);
        const double seconds = static_cast<double>(timer.elapsed()) / 1000;
        app.Show("MainMenuView");
        app.Settle();
        return seconds;
    };
    const double few = secondsToShow(100);
    const double many = secondsToShow(1600);
    // Sixteen times the rows take some twenty times as long, and on a busy machine maybe forty; by the
    // square of the length they took seventy-five times as long.
    EXPECT_LT(many, 50 * few + 1) << "100 rows: " << few << " s, 1600 rows: " << many << " s";
}

} // namespace

} // namespace zintari
