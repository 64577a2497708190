/*
 * Tests a game in which the front symbol of a queue must be sent to the left or right side,
 * whichever lists it as a target. The rules are tested over many seeds and with scripted draws,
 * the screen through button presses. Sort makes one press: it takes the front card from
 * VisibleQueue, looks its symbol up among the left targets and picks the button. It needs at least
 * one card at rest in the queue, and a press counts only while the buttons take taps.
 */
#include "games/Players.h"
#include "games/attention/Soak.h"
#include "games/attention/sorting/SortingManager.h"
#include "support/ScriptedRandom.h"

#include <set>

namespace zintari {

namespace {

constexpr const char* BUTTONS = "CenterPanel/ButtonsPanel";
constexpr double TIME_PER_SYMBOL = 0.2;

QString SymbolOn(const QQuickItem* card)
{
    return ShownPicture(FindChild(card, "InnerPanel/Icon"));
}

// From the front to the back, without those that are flying off.
ItemList VisibleQueue(const Harness& app)
{
    ItemList queue = NamedChildren(app.Find("CenterPanel/QueuePanel"));
    // A card that flies off has left x = 0, so it drops out here at once and the one behind it
    // becomes the front.
    queue.removeIf([](const QQuickItem* card) { return !IsShown(card) || LocalPosition(card).x() != 0; });
    // The front card has the largest y.
    std::ranges::sort(queue, std::greater{}, &QQuickItem::y);
    return queue;
}

void Sort(Harness& app, bool rightly)
{
    const QString symbol = SymbolOn(VisibleQueue(app).first());
    const bool belongsLeft =
        std::ranges::count(NamedChildren(app.Find("CenterPanel/TargetsPanelLeft")), symbol, SymbolOn) > 0;
    // Left is tapped if the symbol belongs there and the press should be right, or if it belongs
    // on the right and the press should be wrong.
    app.Tap(BUTTONS + QString(belongsLeft == rightly ? "/LeftButton" : "/RightButton"));
}

void WaitForQuestion(Harness& app)
{
    app.StepUntil([&] { return app.TakesTaps(BUTTONS); });
}

using SortingTest = AppTest;

TEST_F(SortingTest, EverySymbolBelongsOnOneSideAndTwinsAreSplit)
{
    for (const int level : {1, 2, 3}) {
        std::set<QString> symbols;
        std::set<qsizetype> rowsOfFirstTwin;
        SoakQuestions<SortingManager>(app, "Sorting", level, [&](SortingManager& rules) {
            rules.GenerateQuestion();
            const QStringList left = rules.leftTargetIconIDs();
            const QStringList right = rules.rightTargetIconIDs();
            ASSERT_EQ(left.size(), level);
            ASSERT_EQ(right.size(), level);
            EXPECT_EQ((left + right).removeDuplicates(), 0);

            std::set<QChar> shapes;
            for (const QString& symbol : left + right) {
                symbols.insert(symbol);
                shapes.insert(symbol[0]);
            }
            // All but one of each side have a twin.
            EXPECT_EQ(std::ssize(shapes), level + 1);
            for (qsizetype row = 0; row + 1 < level; ++row)
                EXPECT_EQ(right.filter(left[row].first(2)).size(), 1);
            if (level > 1)
                rowsOfFirstTwin.insert(right.indexOf(right.filter(left[0].first(2)).value(0)));

            EXPECT_EQ(rules.queueIconIDs().size(), 30);
            for (const QString& symbol : rules.queueIconIDs()) {
                // CheckSorting is told only a side and judges the front symbol. The wrong side
                // goes first and must leave that symbol in place, or the right side would be
                // judged against the next one.
                EXPECT_FALSE(rules.CheckSorting(!left.contains(symbol)));
                EXPECT_TRUE(rules.CheckSorting(left.contains(symbol)));
            }
        });
        EXPECT_EQ(symbols.size(), level == 1 ? 5U : 10U);
        EXPECT_EQ(std::ssize(rowsOfFirstTwin), level == 1 ? 0 : level);
    }
}

TEST_F(SortingTest, EachStepDrawsItsVariantsAndThenItsSubvariants)
{
    SortingManager& rules = SelectAtLevel<SortingManager>(app, "Sorting", 3);
    // Done before the script starts, so that it uses up none of the scripted draws.
    rules.PrepareNewGame();
    {
        // The first six draws are two triples of a variant, its left subvariant and that of its
        // twin: 2, 1, 0 gives 3_2 and 3_1. The shuffle turns 3_1, 5_2, 4_1 into 5_2, 4_1, 3_1. In
        // the queue, 0 and 2 then mean the third target on the left, 1_2.
        const ScriptedRandom draws{{// Variants 3, 5, 1 and 4 of the pool of five; the twins' subvariants 2
                                    // and 1, after which every other subvariant is forced.
                                    2, 1, 0, 3, 0, 0, 0, 1, 0, 0,
                                    // The shuffle swaps the first two, then the last two.
                                    1, 0, 1,
                                    // The queue's first three: a side, then one of its targets.
                                    0, 2, 1, 0, 1, 2},
                                   ScriptedRandom::Then::Generator};
        rules.GenerateQuestion();
    }
    EXPECT_THAT(rules.leftTargetIconIDs(), testing::ElementsAre("3_2", "5_1", "1_2"));
    EXPECT_THAT(rules.rightTargetIconIDs(), testing::ElementsAre("5_2", "4_1", "3_1"));
    EXPECT_THAT(rules.queueIconIDs().first(3), testing::ElementsAre("1_2", "5_2", "3_1"));
}

TEST_F(SortingTest, TheQueueClosesUpAfterQuickPressesAndStandsStillAfterAWrongOne)
{
    StartGame("Sorting", 3);
    app.Step(0.4);
    // The buttons do not work yet, so this press must pass without a sound.
    Sort(app, false);
    EXPECT_TRUE(app.recording().sounds.isEmpty());
    WaitForQuestion(app);

    const auto places = [&] {
        QList<std::pair<qreal, float>> places;
        for (const QQuickItem* card : VisibleQueue(app))
            places.append({std::round(card->y()), LocalScale(card).x()});
        return places;
    };
    const auto placesAtRest = places();
    EXPECT_EQ(placesAtRest.size(), 4);
    for (int press = 0; press < 3; ++press) {
        Sort(app, true);
        app.Step(0.05);
    }
    // Only 0.15 seconds after the last press, the next four cards must stand exactly where the
    // first four stood, at the same scale.
    app.Step(0.1);
    EXPECT_EQ(places(), placesAtRest);

    const QQuickItem* front = VisibleQueue(app).first();
    const double pressed = app.time();
    Sort(app, false);
    // A right press straight after the wrong one must be ignored, so the same card is still in
    // front a second later.
    Sort(app, true);
    app.Step(1);
    EXPECT_TRUE(app.Shows("IncorrectIndicator"));
    EXPECT_EQ(VisibleQueue(app).first(), front);
    WaitForQuestion(app);
    EXPECT_NEAR(app.time() - pressed, 2.5, 0.02);
    EXPECT_EQ(app.Text("TopBar/ProgressText"), "2/8");
}

} // namespace

void PlaySorting(Harness& app, Answers answers)
{
    for (int question = 0; question < 8; ++question) {
        WaitForQuestion(app);
        app.Step(THINKING_TIME);
        // A wrong press ends the question and with it this loop. Right presses go on until the
        // buttons stop taking taps.
        while (app.TakesTaps(BUTTONS)) {
            Sort(app, answers == Answers::AllRight);
            app.Step(TIME_PER_SYMBOL);
        }
    }
}

} // namespace zintari
