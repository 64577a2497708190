/*
 * Opens the app's screens in windows of several sizes and measures the items as they are laid out:
 * text within its item, buttons large enough to tap, marks clear of what they must not hide. The
 * size is set before a screen is shown, except where turning the window is itself the test. Time
 * is then stepped on, so that measuring starts after the screen has had time to take its place.
 * Item sizes are in layout units, while WindowRect serves to compare items that have different
 * parents.
 */
#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"
#include "games/attention/sequence/SequenceManager.h"
#include "games/language/WordGames.h"
#include "games/language/wordsearcher/WordSearcherManager.h"
#include "support/OnlineTest.h"
#include "support/ScriptedRandom.h"

#include <QQuickWindow>

namespace zintari {

namespace {

// In layout units, which the screen scales to fit the window.
constexpr qreal MIN_TAP_SIZE = 132 - 2;

/// Phones of three heights, and a tablet held sideways.
const QSize SIZES[] = {{540, 720}, {540, 960}, {540, 1170}, {1280, 800}};

// Takes WithParamInterface and not TestWithParam, because OnlineTest already brings in
// testing::Test and a second one would make the base ambiguous.
class ScreensTest : public OnlineTest, public testing::WithParamInterface<QSize>
{
protected:
    // Runs after the base has been constructed and before the test body, so each screen a test
    // opens is laid out for this size from the start. processEvents lets the resize be handled
    // first.
    ScreensTest()
    {
        Engine::Current().window().resize(GetParam());
        QCoreApplication::processEvents();
    }

    void ExpectEverythingFits()
    {
        app.Screenshot();
        // Walks down from the top item. A hidden item is skipped together with everything below
        // it, so text that is not on the screen cannot fail.
        for (ItemList pending{app.top()}; !pending.isEmpty();) {
            const QQuickItem* item = pending.takeLast();
            if (!IsShown(item))
                continue;
            pending += item->childItems();
            if (item->inherits("QQuickText")) {
                // contentWidth is the width of the text itself, which can be more than that of its
                // item; one unit is left for rounding. Text cut off with an ellipsis fits its
                // item, so "truncated" is looked at separately.
                const bool tooWide = Property(item, "contentWidth").toReal() > item->width() + 1;
                EXPECT_FALSE(tooWide || Property(item, "truncated").toBool()) << qPrintable(TextOf(item));
            }
        }
        for (const QQuickItem* item : TappableItems(app.top())) {
            const QSizeF size = item->size();
            // The shorter side counts: a button of 400 by 120 fails although it is wide.
            EXPECT_GE(std::min(size.width(), size.height()), MIN_TAP_SIZE) << qPrintable(item->objectName());
        }
    }
};

TEST_P(ScreensTest, NoTextOverflowsAndNoButtonIsTooSmall)
{
    for (const Game* game : GamesManager::Instance().gamesByID())
        game->setDifficulty(3);
    QStringList names = ViewsManager::Instance().viewNames();
    // Sorted so that the views come in the same order in every run, as each one starts from the
    // state the one before left behind.
    names.sort();
    for (const QString& name : names) {
        SCOPED_TRACE(qPrintable(name));
        // Put back in every round, because a view shown earlier may have changed it.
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
        // The loop's own parts do the checking: once for the first page, then after each tap on
        // the next button. With three pages that is three checks and two taps, ending on the page
        // without that button.
        for (ExpectEverythingFits(); app.Shows("BottomPanel/NextButton"); ExpectEverythingFits())
            TapAndSettle("BottomPanel/NextButton");
    }
}

TEST_P(ScreensTest, AMarkCoversNoCardOfSequenceAndTheLargestCardsStayApart)
{
    app.SelectGame("Sequence");
    GamesManager::Instance().selectedGame()->setDifficulty(3);
    {
        // Plain numbers on the top and middle rows and one more, the rows the mark lies between.
        const ScriptedRandom draws{
            {0, 0.0F, 0, 1, 0.0F, 1, 2, 0.0F, 2, 3, 0.0F, 3, 4, 0.0F, 4, 5, 0.0F, 5, 6, 0.0F, 6},
            ScriptedRandom::Then::Generator};
        // The view has to be shown inside this block, since the scripted numbers live no longer
        // than draws does.
        app.Show("SequenceView");
    }
    app.Step(1);
    const ItemList cards = NamedChildren(app.Find("CenterPanel/AnswersPanel"));
    for (QQuickItem* card : cards)
        SetLocalScale(card, 1.3F);
    // Where the mark shows when it has grown.
    const QRectF mark = WindowRect(app.Find("IncorrectIndicator")->parentItem());
    for (const QQuickItem* card : cards) {
        EXPECT_FALSE(WindowRect(card).intersects(mark)) << qPrintable(TextOf(FindChild(card, "NumberText")));
        for (const QQuickItem* other : cards) {
            if (other != card) {
                // Growing one card by 2 on each side asks for a gap of at least 2. A card that
                // ends at 100 beside one that starts at 101 fails, since 102 lies past 101.
                EXPECT_FALSE(WindowRect(card).adjusted(-2, -2, 2, 2).intersects(WindowRect(other)));
            }
        }
    }
    // An empty rectangle intersects nothing, so without this a mark that has no size would pass
    // all the checks above.
    EXPECT_GE(mark.width(), 50);
}

TEST_P(ScreensTest, AMarkCoversNeitherALongWordNorTheTimeBarOfWordSearcher)
{
    UseOnlyWord<WordSearcherManager>("voorwoord");
    app.SelectGame("WordSearcher");
    GamesManager::Instance().selectedGame()->setDifficulty(3);
    app.Show("WordSearcherView");
    app.Step(3);
    const QQuickItem* word = app.Find("CenterPanel/TargetWordPanel/UpperPanel/TargetWordText");
    const qreal inkWidth = Property(word, "contentWidth").toReal();
    // Takes the text as centred in its item and cuts the empty space off both ends: 200 of text in
    // an item of 300 loses 50 on each side. The whole item would count as covered where there are
    // no letters.
    const QRectF ink =
        WindowRect(word).adjusted((word->width() - inkWidth) / 2, 0, -(word->width() - inkWidth) / 2, 0);
    const QRectF mark = WindowRect(app.Find("CorrectIndicator")->parentItem());
    EXPECT_FALSE(mark.intersects(ink));
    EXPECT_FALSE(mark.intersects(WindowRect(app.Find("CenterPanel/TargetWordPanel/LowerPanel"))));
}

class TurnedWindowTest : public AppTest
{
protected:
    static void Resize(QSize size)
    {
        Engine::Current().window().resize(size);
        QCoreApplication::processEvents();
    }
};

// A tablet turned on its side in the middle of a question: every card of it stays on the screen, where
// it can be tapped.
TEST_F(TurnedWindowTest, TheCardsOfSequenceStayOnTheScreen)
{
    Resize({540, 1170});
    app.SelectGame("Sequence");
    GamesManager::Instance().selectedGame()->setDifficulty(3);
    app.Show("SequenceView");
    app.Step(1);
    // Comes after the cards have been dealt for the tall window, so they must move with the change
    // and cannot just be placed anew by opening the view.
    Resize({1280, 800});
    app.Step(1);
    const QRectF screen(0, 0, 1280, 800);
    const ItemList cards = NamedChildren(app.Find("CenterPanel/AnswersPanel"));
    // With no cards the loop below would check nothing and pass.
    ASSERT_FALSE(cards.isEmpty());
    for (const QQuickItem* card : cards)
        EXPECT_TRUE(screen.contains(WindowRect(card))) << qPrintable(TextOf(FindChild(card, "NumberText")));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreensTest, testing::ValuesIn(SIZES),
                         [](const testing::TestParamInfo<QSize>& size) {
                             // Names each run by its size, such as "540x720". GoogleTest takes
                             // only letters, digits and underscores here, and no name twice.
                             return std::to_string(size.param.width()) + "x" +
                                    std::to_string(size.param.height());
                         });

} // namespace

} // namespace zintari
