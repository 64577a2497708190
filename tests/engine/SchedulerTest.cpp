/*
 * Steps a simulated app through time and checks the engine's scheduler, tweens and timed calls by
 * the order in which they write to a shared log. The scheduler tests hang their work on one button
 * of 100 by 100, let the app step, then compare the log and the item's state. The remaining tests
 * check when items let taps through, how child paths are resolved and which values a random draw
 * can give.
 */
#include "engine/Element.h"
#include "engine/Random.h"
#include "framework/items/Button.h"
#include "framework/timer/Timer.h"
#include "support/AppTest.h"
#include "support/InlineLayout.h"

#include <QSignalSpy>

namespace zintari {

namespace {

class SchedulerTest : public AppTest
{
protected:
    // The action keeps its own copy of the text but only a pointer to the fixture, so it must not
    // outlive the test.
    Action Note(const QString& what)
    {
        return [this, what] { log.append(what); };
    }

    Element* item = MakeItem<Element>("Button { width: 100; height: 100 }");
    QStringList log;
};

TEST_F(SchedulerTest, APauseHoldsEverythingOnTheGameClockAndNothingOnTheRealOne)
{
    QQuickItem* onRealClock = MakeItem("Item {}");
    ScaleTo(item, 0, {1}).Then(Note("game tween"));
    ScaleTo(onRealClock, 0, {1, Ease::Linear, 0, Clock::Real}).Then(Note("real tween"));
    item->After(1, Note("game call"));
    item->After(1, Note("real call"), Clock::Real);
    Timer::Instance().StartTimer(true);
    app.Step(0.5);

    // Half a second has gone by, so the game tween freezes at scale 0.5, while the two on the real
    // clock finish their last half second in the next step.
    Engine::Current().scheduler().setTimeScale(0);
    // Even without a delay the call waits for the game clock to move, and then comes first in the
    // log.
    item->After(0, Note("game call without delay"));
    app.Step(5);
    EXPECT_THAT(log, testing::ElementsAre("real tween", "real call"));
    EXPECT_NEAR(LocalScale(item).x(), 0.5, 1e-4);
    EXPECT_NEAR(Timer::Instance().elapsedTime(), 0.5, 1e-4);

    log.clear();
    Engine::Current().scheduler().setTimeScale(1);
    app.Step(0.5);
    EXPECT_THAT(log, testing::ElementsAre("game call without delay", "game tween", "game call"));
}

TEST_F(SchedulerTest, CallsDueInOneFrameRunByTimeAndMayCancelEachOther)
{
    // The call at 0.011 runs first although it was added last. The two at 0.012 keep the order in
    // which they were added, so "second" is logged before the cancelling call takes away the one
    // at 0.013.
    item->After(0.012F, Note("second"));
    item->After(0.012F, [&] { item->CancelTimedCalls(); });
    item->After(0.013F, Note("cancelled"));
    item->After(0.011F, Note("first"));
    app.Step(Harness::FRAME);
    EXPECT_THAT(log, testing::ElementsAre("first", "second"));
}

TEST_F(SchedulerTest, AScaleTweenReplacesOnlyTheRunningScaleTween)
{
    ScaleTo(item, 0, {1}).Then(Note("replaced"));
    MoveTo(item, {10, 20}, {1}).Then(Note("move"));
    // With its delay of 2 seconds this tween is not running yet when the replacement starts, so it
    // survives and ends at 3 seconds, the sum of the steps below.
    ScaleTo(item, 3, {1, Ease::Linear, 2}).Then(Note("delayed"));
    app.Step(0.5);
    ScaleTo(item, 2, {1}).Then(Note("replacement"));
    app.Step(0.5);
    SetLocalScale(item, 0);
    item->setVisible(false);
    app.Step(0.5);
    EXPECT_EQ(LocalScale(item).x(), 2);
    app.Step(1.5);

    EXPECT_THAT(log, testing::ElementsAre("move", "replacement", "delayed"));
    EXPECT_EQ(LocalPosition(item), QPointF(10, 20));
    // The centre lies 20 above the middle of a height of 960 and the item is 100 high: 480 - 20 -
    // 50 = 410.
    EXPECT_EQ(item->y(), 960 / 2 - 20 - 50) << "y is up";
}

TEST_F(SchedulerTest, AnItemDestroyedInItsOwnCallLastsTheFrameAndTakesItsCallsAlong)
{
    const QPointer<Element> guard = item;
    item->After(0, [&] {
        Destroy(item);
        EXPECT_FALSE(guard.isNull());
    });
    item->After(1, Note("too late"));
    app.Step(2);
    EXPECT_TRUE(guard.isNull());
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(SchedulerTest, TheBackgroundLetsOnlyRealTimePass)
{
    item->After(1, Note("call"), Clock::Real);
    app.Suspend(100);
    EXPECT_THAT(log, testing::IsEmpty());
    EXPECT_DOUBLE_EQ(Engine::Current().realTime(), 100);
    EXPECT_EQ(Now().time(), QTime(14, 6, 47));
}

using NodeTest = AppTest;

TEST_F(NodeTest, ACollapsedItemLetsTapsThroughAndKeepsItsOwnSwitch)
{
    const QSignalSpy below(MakeItem<Button>("Button { width: 100; height: 100 }"), &Button::clicked);
    QQuickItem* cover = MakeItem("Item { x: 200; y: 200; Button { width: 100; height: 100 } }");

    SetLocalScale(cover, 0);
    app.TapAt({50, 50});
    SetLocalScale(cover, 1);
    SetTurn(cover, 90);
    app.TapAt({50, 50});
    // One tap passed the cover at scale 0, the other at full scale but turned by 90 degrees.
    EXPECT_EQ(below.size(), 2);

    SetInputEnabled(cover, false);
    SetTurn(cover, 0);
    EXPECT_FALSE(cover->isEnabled());
}

TEST_F(NodeTest, PathsSkipUnnamedItemsAndAMissingOneIsNamedInTheError)
{
    QQuickItem* root = MakeItem(R"(Item { Item { Item { objectName: "Row"; x: 1 } }
                                          Item { objectName: "Row"; Item { objectName: "Cell"; x: 2 } } })");
    EXPECT_EQ(FindChild(root, "Row")->x(), 1);
    // The first "Row" is the one inside the unnamed item, so the direct child is number 1. "Cell"
    // alone is not found, because it lies below a named item.
    EXPECT_EQ(FindChild(root, "Row[1]/Cell")->x(), 2);
    EXPECT_THAT([&] { FindChild(root, "Cell"); },
                testing::ThrowsMessage<LookupError>(testing::HasSubstr("\"Cell\"")));
    Destroy(FindChild(root, "Row"));
    EXPECT_EQ(FindChild(root, "Row/Cell")->x(), 2);
}

using RandomTest = AppTest;

TEST_F(RandomTest, ADrawLeavesOutItsUpperBoundAndAnEmptyRangeGivesTheLower)
{
    QSet<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(RandomInt(-1, 2));
    EXPECT_EQ(drawn, QSet<int>({-1, 0, 1}));
    EXPECT_EQ(RandomInt(4, 4), 4);
    EXPECT_EQ(RandomInt(4, 1), 4);
}

} // namespace

} // namespace zintari
