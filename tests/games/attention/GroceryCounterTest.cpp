/*
 * Tests a game in which products fly into and out of a cart and the player then taps how many are
 * left. One test questions the rules directly over many seeds, while the others work on the screen
 * through the harness. Where the answer is needed there, WatchTheCart counts the moving items
 * instead of asking the rules, so the drawing is tested as well. It has to start before the first
 * flight, because a product that has already passed is not counted.
 */
#include "engine/NamedPath.h"
#include "games/Players.h"
#include "games/attention/Soak.h"
#include "games/attention/grocerycounter/GroceryCounterManager.h"

#include <set>

namespace zintari {

namespace {

constexpr const char* BUTTONS = "BottomPanel/InputPanel";
constexpr const char* PRODUCTS = "CenterPanel/GroceriesHolder";
constexpr const char* COUNTER = "CenterPanel/FeedbackCounterText";

QString Button(int number)
{
    return QStringLiteral("%1/InputButton[%2]").arg(BUTTONS).arg(number);
}

// Counts what flies towards the cart and away from it until the question is asked, as a player would.
int WatchTheCart(Harness& app)
{
    constexpr qreal besideTheCart = 300;
    const QQuickItem* holder = app.Find(PRODUCTS);
    QHash<const QQuickItem*, qreal> lastSeen;
    int count = 0;
    app.StepUntil([&] {
        for (const QQuickItem* product : NamedChildren(holder)) {
            const qreal x = LocalPosition(product).x();
            // A product seen for the first time gets its present position as the previous one, so
            // it cannot count as a crossing. After that, a step from -310 to -290 adds one and a
            // step from 290 to 310 takes one off.
            const qreal before = lastSeen.value(product, x);
            count += before < -besideTheCart && x >= -besideTheCart;
            count -= before < besideTheCart && x >= besideTheCart;
            lastSeen[product] = x;
        }
        return app.TakesTaps(BUTTONS);
    });
    return count;
}

using GroceryCounterTest = AppTest;

TEST_F(GroceryCounterTest, TheMovesAlwaysLeaveTheAnswerInTheCart)
{
    using enum GroceryCounterManager::Movement;
    for (const auto& [level, fewestMoves, highestAnswer] : {std::array{1, 8, 5}, {2, 10, 5}, {3, 12, 7}}) {
        std::set<qsizetype> lengths;
        std::set<int> answers;
        int quickMoves = 0;
        SoakQuestions<GroceryCounterManager>(app, "GroceryCounter", level, [&](GroceryCounterManager& rules) {
            rules.GenerateQuestion();
            const auto& moves = rules.productMovements();
            int inCart = 0;
            bool wasQuick = false;
            for (qsizetype i = 0; i < moves.size(); ++i) {
                inCart += moves[i] == Addition ? 1 : -1;
                EXPECT_GE(inCart, 0);
                // Asked once per move, in step with the moves. A delay under one second is
                // accepted only if the move repeats the one before it and that one was not quick
                // itself.
                const bool quick = rules.GetNextProductDelay() < 1;
                EXPECT_TRUE(!quick || (i > 0 && moves[i] == moves[i - 1] && !wasQuick));
                quickMoves += wasQuick = quick;
            }
            EXPECT_EQ(moves.last(), Removal);
            EXPECT_EQ(inCart, rules.targetRemainingProductsAmount());
            EXPECT_EQ(QStringList(rules.currentImageIDs()).removeDuplicates(), 0);
            EXPECT_EQ(rules.currentImageIDs().size(), moves.count(Addition));
            lengths.insert(moves.size());
            answers.insert(inCart);
        });
        // At level 1 this means questions of 8 and of 9 moves, both seen, and six different
        // answers.
        EXPECT_THAT(lengths, testing::ElementsAre(fewestMoves, fewestMoves + 1));
        EXPECT_EQ(std::ssize(answers), highestAnswer + 1);
        EXPECT_EQ(quickMoves > 0, level > 1);
    }
}

TEST_F(GroceryCounterTest, EveryFlightIsOverInTime)
{
    StartGame("GroceryCounter", 1);
    // Declared before the product, so that it is destroyed after it. The other way round, the
    // parent would delete a child that lives on the stack.
    QQuickItem room;
    QQuickItem product(&room);
    for (const auto& [name, longest] :
         {std::pair{"ProductAddedPath", 18.0F}, {"ProductRemovedPath", 35.0F}}) {
        for (int variation = 1; variation <= 3; ++variation) {
            const QString path = QStringLiteral("CenterPanel/%1%2").arg(name).arg(variation);
            const QList<QPointF> points = app.Find<NamedPath>(path)->points();
            SetLocalPosition(&product, points.first());
            MoveAlong(&product, points, longest);
            app.Step(1 - Harness::FRAME);
            EXPECT_EQ(LocalPosition(&product), points.last()) << qPrintable(path);
        }
    }
}

TEST_F(GroceryCounterTest, TheCartIsCountedOutBeforeTheVerdictAlsoWhenItIsEmpty)
{
    std::set<bool> wasEmpty;
    // The number left is random, so games are started until both an empty and a filled cart have
    // come by.
    while (wasEmpty.size() < 2) {
        StartGame("GroceryCounter", 1);
        const int left = WatchTheCart(app);
        wasEmpty.insert(left == 0);
        app.recording().sounds.clear();
        // The wrong answer goes first. The right one tapped straight after it must be ignored, or
        // the verdict below would not be "Incorrect".
        app.Tap(Button(left + 1));
        app.Tap(Button(left));
        // With 3 left the counter is read at 1, 2 and 3. With none left the loop still runs once
        // and expects 0.
        for (int count = std::min(1, left); count <= left; ++count) {
            app.Step(0.4);
            EXPECT_EQ(app.Text(COUNTER), QString::number(count));
        }
        EXPECT_FALSE(app.Shows("FeedbackPanel/IncorrectIndicator"));
        app.StepUntil([&] { return app.Shows("FeedbackPanel/IncorrectIndicator"); }, 1.5);
        EXPECT_EQ(app.recording().sounds, QStringList(left, "Woosh") << "Incorrect");
        EXPECT_TRUE(NamedChildren(app.Find(PRODUCTS)).isEmpty());
        Open("MainMenuView");
    }
}

TEST_F(GroceryCounterTest, AGameLeftInMidFlightLeavesNothingInTheCart)
{
    StartGame("GroceryCounter", 3);
    app.Step(3.5);
    Open("MainMenuView");

    StartGame("GroceryCounter", 3);
    const int left = WatchTheCart(app);
    // Products left over from the abandoned game would make this number too high.
    EXPECT_EQ(NamedChildren(app.Find(PRODUCTS)).size(), left);
    app.Tap(Button(left));
    app.StepUntil([&] { return app.Shows("FeedbackPanel/CorrectIndicator"); }, 5);
    EXPECT_EQ(app.Text(COUNTER), QString::number(left));
}

} // namespace

void PlayGroceryCounter(Harness& app, Answers answers)
{
    for (int question = 1; question <= 8; ++question) {
        app.StepUntil([&] { return app.Text("TopBar/ProgressText").startsWith(QString::number(question)); });
        const int left = WatchTheCart(app);
        app.Step(THINKING_TIME);
        // The wrong answer wraps round within 0 to 7: with 7 left, button 0 is tapped.
        app.Tap(Button(answers == Answers::AllRight ? left : (left + 1) % 8));
    }
}

} // namespace zintari
