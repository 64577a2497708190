#include "support/ScriptedServerTest.h"

namespace zintari {

namespace {

using AgePercentage = ScriptedServerTest;

// A share of players is at most all of them; a figure beyond that is not known, and shown as such.
TEST_F(AgePercentage, ShowsOnlyAShareThatCanBe)
{
    SignIn();
    for (const auto& [sent, shown] : {std::pair{"0", "0%"},
                                      {"100", "100%"},
                                      {"-1", "??%"},
                                      {"101", "??%"},
                                      {"250", "??%"},
                                      {"2147483647", "??%"}}) {
        SCOPED_TRACE(sent);
        Answer(QByteArray(R"({"success":true,"highscore":5,"betterThanAgeCategoryPercent":)") + sent + "}");
        Open("GameStatisticsView");
        EXPECT_EQ(app.Text("CenterPanel/PercentagesPanel/StatisticsPercentageItemAge/PercentageText"),
                  QString(shown));
        app.Show("MainMenuView");
        app.Settle();
    }
}

} // namespace

} // namespace zintari
