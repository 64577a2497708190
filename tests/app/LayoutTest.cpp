#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "games/Players.h"
#include "support/AppTest.h"
#include "support/Printers.h"
#include "support/harness/Inspection.h"

#include <QQuickWindow>

namespace zintari {

namespace {

// Units of the layout between a round button, its lip included, and the edges of the card it lies on.
constexpr qreal BUTTON_ROOM = 12;

// The shapes of window that a screen has to look right in: from a tablet to a tall phone, a desktop
// window on its side, and the window that the app opens on a screen 1024 pixels high.
class LayoutTest : public AppTest, public testing::WithParamInterface<QSize>
{
protected:
    LayoutTest()
    {
        Engine::Current().window().resize(GetParam());
        QCoreApplication::processEvents();
    }

    /// Window pixels per unit of the layout.
    qreal Scale() const { return WindowRect(app.top()).height() / app.top()->height(); }

    void ExpectLevelButtonsInsideTheirCard(const QString& rowPath)
    {
        const QRectF card = WindowRect(app.Find(rowPath));
        const qreal room = BUTTON_ROOM * Scale() - 0.01;
        for (const char* name : {"/MinusButton", "/PlusButton"}) {
            const QRectF button = WindowRect(app.Find(rowPath + name)).adjusted(0, 0, 0, 8 * Scale());
            EXPECT_TRUE(card.adjusted(room, room, -room, -room).contains(button))
                << qPrintable(rowPath + name) << " " << button.top() - card.top() << " "
                << card.bottom() - button.bottom();
        }
    }
};

TEST_P(LayoutTest, TheLevelButtonsLieWellInsideTheirCard)
{
    app.SelectGame("TileSum");
    Open("GameStartView");
    ExpectLevelButtonsInsideTheirCard("CenterPanel/ContentPanel/GameStartItem_Level");
    StartGame("TileSum", 1);
    PlayTileSum(app, Answers::AllWrong);
    StepUntilView("GameEndView");
    app.Settle();
    ExpectLevelButtonsInsideTheirCard("CenterPanel/GameEndItem_Level");
}

// It drops in between the graph and the level row, and covers neither; the graph keeps its axes and
// points in view.
TEST_P(LayoutTest, TheBalloonCoversNothingOfTheEndScreen)
{
    StartGame("TileSum", 1);
    PlayTileSum(app, Answers::AllRight);
    StepUntilView("GameEndView");
    app.Settle();
    app.Step(2);
    ASSERT_TRUE(app.Shows("DifficultyUpBalloon"));
    const QRectF balloon = WindowRect(app.Find("DifficultyUpBalloon"));
    for (const char* path : {"CenterPanel/GraphPanel", "CenterPanel/GraphPanel/Graph/MarkerY[0]/Text",
                             "CenterPanel/GraphPanel/Graph/Point[0]", "CenterPanel/GameEndItem_Level",
                             "CenterPanel/FeedbackText"})
        EXPECT_FALSE(balloon.intersects(WindowRect(app.Find(path)))) << path;
    // Not squeezed to a strip where the screen is short.
    EXPECT_GE(WindowRect(app.Find("CenterPanel/GraphPanel/Graph")).height(), 150 * Scale());

    // Without it the graph has the room.
    const qreal withBalloon = WindowRect(app.Find("CenterPanel/GraphPanel")).height();
    TapAndSettle("TopBar/InstructionsButton");
    BackAndSettle();
    EXPECT_FALSE(app.Shows("DifficultyUpBalloon"));
    EXPECT_GT(WindowRect(app.Find("CenterPanel/GraphPanel")).height(), withBalloon);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LayoutTest,
                         testing::Values(QSize(540, 720), QSize(540, 960), QSize(540, 1170), QSize(1280, 800),
                                         QSize(513, 912)),
                         [](const testing::TestParamInfo<QSize>& info) {
                             return std::to_string(info.param.width()) + "x" +
                                    std::to_string(info.param.height());
                         });

} // namespace

} // namespace zintari
