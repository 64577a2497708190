#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "support/OnlineTest.h"

#include <QQuickWindow>

namespace zintari {

namespace {

// In pixels: at each of the three sizes a pixel is two layout units.
constexpr qreal MIN_TAP_SIZE = 132 / 2 - 1;

class ScreensTest : public OnlineTest, public testing::WithParamInterface<int>
{
protected:
    ScreensTest()
    {
        Engine::Current().window().resize(540, GetParam());
        QCoreApplication::processEvents();
    }

    void ExpectEverythingFits()
    {
        app.Screenshot();
        for (ItemList pending{app.top()}; !pending.isEmpty();) {
            const QQuickItem* item = pending.takeLast();
            if (!IsShown(item))
                continue;
            pending += item->childItems();
            if (item->inherits("QQuickText")) {
                const bool tooWide = Property(item, "contentWidth").toReal() > item->width() + 1;
                EXPECT_FALSE(tooWide || Property(item, "truncated").toBool()) << qPrintable(TextOf(item));
            }
        }
        for (const QQuickItem* item : TappableItems(app.top())) {
            const QSizeF size = item->size() / 2;
            EXPECT_GE(std::min(size.width(), size.height()), MIN_TAP_SIZE) << qPrintable(item->objectName());
        }
    }
};

TEST_P(ScreensTest, NoTextOverflowsAndNoButtonIsTooSmall)
{
    for (const Game* game : GamesManager::Instance().gamesByID())
        game->setDifficulty(3);
    QStringList names = ViewsManager::Instance().viewNames();
    names.sort();
    for (const QString& name : names) {
        SCOPED_TRACE(qPrintable(name));
        GamesManager::Instance().setInDailyTest(false);
        app.Show(name);
        app.Step(3);
        ExpectEverythingFits();
    }
}

TEST_P(ScreensTest, EveryGameHasItsStartScreenAndAllItsInstructionPages)
{
    for (const Game* game : GamesManager::Instance().gamesByID()) {
        SCOPED_TRACE(qPrintable(game->id()));
        app.SelectGame(game->id());
        Open("GameStartView");
        ExpectEverythingFits();
        TapAndSettle("TopBar/InstructionsButton");
        for (ExpectEverythingFits(); app.Shows("BottomPanel/NextButton"); ExpectEverythingFits())
            TapAndSettle("BottomPanel/NextButton");
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, ScreensTest, testing::Values(720, 960, 1170),
                         testing::PrintToStringParamName());

} // namespace

} // namespace zintari
