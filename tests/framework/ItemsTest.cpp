/*
 * Plays the animations and input of the ready-made items step by step and checks what is visible
 * at chosen moments, together with the signals and sounds that came out. Each test builds its item
 * from inline markup, attaches signal spies before it starts anything, and then steps the app to
 * just before and just after a change.
 */
#include "framework/items/AppearingTextItem.h"
#include "framework/items/AppearingTextObjectsItem.h"
#include "framework/items/DraggableItem.h"
#include "framework/items/ExpandingItem.h"
#include "framework/items/FlippableItem.h"
#include "framework/items/LogoItem.h"
#include "framework/items/MultiTargetButton.h"
#include "support/AppTest.h"
#include "support/InlineLayout.h"

#include <QSignalSpy>

namespace zintari {

namespace {

using ItemsTest = AppTest;

// A text gains or loses one character in this time, which is two frames.
constexpr double CHARACTER_STEP = 2 * Harness::FRAME;

TEST_F(ItemsTest, ACardShowsTheSideThatFacesThePlayerAndOnlyItsLastFlipCompletes)
{
    auto* card = MakeItem<FlippableItem>(
        R"(FlippableItem { Item { objectName: "FrontSide" } Item { objectName: "BackSide" } })");
    const QSignalSpy backStarted(card, &FlippableItem::OnFlipToBackStarted);
    const QSignalSpy backCompleted(card, &FlippableItem::OnFlipToBackCompleted);
    const QSignalSpy frontCompleted(card, &FlippableItem::OnFlipToFrontCompleted);

    card->ShowWithProperSide(FlippableItem::Side::FRONT);
    card->setFlipDelay(0.5);
    card->FlipToBack();
    app.Step(0.45);
    EXPECT_EQ(backStarted.size(), 0);
    // 0.7 seconds in all, of which 0.5 were delay: the turn is 0.2 seconds old and has not reached
    // the quarter at which the sides change.
    app.Step(0.25);
    EXPECT_TRUE(IsShown(card->Find("FrontSide")));
    app.Step(0.3);
    EXPECT_TRUE(IsShown(card->Find("BackSide")));
    EXPECT_EQ(backCompleted.size(), 1);

    card->setFlipDelay(0);
    card->FlipToFront();
    // Replaces the flip to the front before it has moved, so that one never reports completion;
    // the single one counted below comes from the later call.
    card->FlipToSide();
    app.Step(0.25);
    EXPECT_FALSE(IsShown(card));
    card->FlipToFront();
    app.Step(0.25);
    EXPECT_EQ(frontCompleted.size(), 1) << "a quarter turn takes half the time";

    card->Hide();
    // A hidden card does not complete a flip, so the count stays at 1.
    card->FlipToBack();
    app.Step(1);
    EXPECT_EQ(backCompleted.size(), 1);
}

TEST_F(ItemsTest, ACardIsSetUpAtItsFirstShowingOnly)
{
    auto* card = MakeItem<FlippableItem>(
        R"(FlippableItem { Item { objectName: "FrontSide" } Item { objectName: "BackSide" } })");
    card->setFlipDuration(2);
    card->setFlipDelay(1);
    EXPECT_EQ(Turn(card->Find("BackSide")), 0);

    card->ShowWithProperSide(FlippableItem::Side::BACK);
    // The first showing puts the defaults back over the values set above and only then is the back
    // side turned round. Values set after it, as below, are kept.
    EXPECT_EQ(card->flipDuration(), FlippableItem::DEFAULT_DURATION);
    EXPECT_EQ(card->flipDelay(), FlippableItem::DEFAULT_DELAY);
    EXPECT_EQ(Turn(card->Find("BackSide")), 180);
    EXPECT_FALSE(IsShown(card->Find("FrontSide")));

    card->setFlipDuration(2);
    card->ShowWithProperSide(FlippableItem::Side::FRONT);
    EXPECT_EQ(card->flipDuration(), 2);
    EXPECT_TRUE(IsShown(card->Find("FrontSide")));
}

TEST_F(ItemsTest, AnItemExpandsOnePanelAfterTheOther)
{
    auto* item = MakeItem<ExpandingItem>(
        R"(ExpandingItem { Item { objectName: "Panel1" } Item { objectName: "Panel2" } })");
    const QSignalSpy completed(item, &ExpandingItem::OnExpansionCompleted);
    item->StartExpandAnimation();
    app.Step(0.45);
    // The steps add up to 0.45, 1.15 and 1.4 seconds: the first panel at three quarters, then the
    // second at half, then both done.
    EXPECT_NEAR(LocalScale(item->Find("Panel1")).y(), 0.75, 1e-3);
    app.Step(0.7);
    EXPECT_NEAR(LocalScale(item->Find("Panel2")).y(), 0.5, 1e-3);
    EXPECT_EQ(completed.size(), 0);
    app.Step(0.25);
    EXPECT_EQ(completed.size(), 1);
}

TEST_F(ItemsTest, ATextAppearsLetterByLetterAndIsNeverReadAsMarkup)
{
    auto* item = MakeItem<AppearingTextItem>("AppearingText {}");
    const QSignalSpy revealed(item, &AppearingTextItem::OnRevealTextCompleted);
    const QSignalSpy hidden(item, &AppearingTextItem::OnHideTextCompleted);
    item->SetText("<b>", false);
    item->RevealText(false);
    app.Step(2 * CHARACTER_STEP);
    // Two of the three characters are out. The last one is already in the markup in a fully
    // transparent colour, so it takes up its room before it is seen.
    EXPECT_EQ(item->markup(), "&lt;b<font color=\"#00000000\">&gt;</font>");
    app.Step(CHARACTER_STEP);
    // The third character is out now, but completion is reported one character step later.
    EXPECT_EQ(revealed.size(), 0);
    app.Step(CHARACTER_STEP);
    EXPECT_EQ(revealed.size(), 1);

    item->HideText(false);
    app.Step(CHARACTER_STEP);
    EXPECT_EQ(item->text(), "<b");
    // Three letters in and one out make four steps, hence two sounds.
    EXPECT_EQ(app.recording().sounds, QStringList(2, "LetterIn")) << "every second step, across animations";
    // Revealing in the middle of hiding takes the place of the hiding, which therefore never
    // reports completion.
    item->RevealText(true);
    app.Step(1);
    EXPECT_EQ(item->text(), "<b>");
    EXPECT_EQ(hidden.size(), 0);
}

TEST_F(ItemsTest, LetterBoxesLightUpInOrderExceptForASpace)
{
    auto* row =
        MakeItem<AppearingTextObjectsItem>(R"(AppearingTextObjectsItem { Repeater { model: ["A", " ", "C"]
        Item { objectName: "Box"; Rectangle { objectName: "Back" } Label { objectName: "Letter"; text: modelData } } } })");
    const auto lit = [&](int box) {
        return ColorOf(row->Find(QStringLiteral("Box[%1]/Back").arg(box))) == row->activeColor();
    };
    row->Show();
    row->RevealText(false);
    app.Step(2 * CHARACTER_STEP);
    // The space stays unlit but does take its step; if it were skipped, "C" would be lit by now.
    EXPECT_THAT((std::array{lit(0), lit(1), lit(2)}), testing::ElementsAre(true, false, false));
    app.Step(CHARACTER_STEP);
    EXPECT_EQ(ShownText(row->Find("Box[2]/Letter")), "C");

    // Hiding at once empties the letters but leaves the boxes lit. The stepwise hiding after it
    // darkens them from the last box backwards.
    row->HideText(true);
    EXPECT_EQ(ShownText(row->Find("Box[2]/Letter")), "");
    EXPECT_TRUE(lit(2));
    row->HideText(false);
    app.Step(CHARACTER_STEP);
    EXPECT_THAT((std::array{lit(0), lit(1), lit(2)}), testing::ElementsAre(true, false, false));
}

TEST_F(ItemsTest, ALockedButtonLooksClosedButStillReportsItsClick)
{
    // Normal and highlighted share one colour, so the expected tint does not depend on whether the
    // pointer is still over the button.
    auto* button = MakeItem<MultiTargetButton>(
        R"(MultiTargetButton { width: 100; height: 100; normalColor: "red"; highlightedColor: "red"; pressedColor: "blue"; disabledColor: "gray" })");
    const QSignalSpy clicks(button, &Button::clicked);
    app.Press({50, 50});
    EXPECT_EQ(button->tint(), QColor("blue"));
    app.Release({200, 200});
    EXPECT_EQ(clicks.size(), 0) << "released beside the button";

    button->setUnlocked(false);
    app.Press({50, 50});
    EXPECT_EQ(button->tint(), QColor("gray"));
    app.Release({50, 50});
    EXPECT_EQ(clicks.size(), 1);
    button->setUnlocked(true);
    EXPECT_EQ(button->tint(), QColor("red"));
}

TEST_F(ItemsTest, ADraggedItemFollowsOnlyPastTheThreshold)
{
    auto* item = MakeItem<DraggableItem>("DraggableItem { width: 100; height: 100 }");
    const QSignalSpy completed(item, &DraggableItem::OnDragCompleted);
    app.Drag({{10, 10}, {14, 10}});
    EXPECT_EQ(item->position(), QPointF(0, 0));
    app.Drag({{10, 10}, {300, 400}});
    // The item's centre follows the pointer: 300 - 50 and 400 - 50. The drag of 4 pixels before
    // this one stayed under the threshold and moved nothing.
    EXPECT_EQ(item->position(), QPointF(250, 350));
    EXPECT_EQ(completed.size(), 1);

    // Above a floor of 8 pixels the threshold grows with the density: 480 is one and a half times
    // 320, and 21 is one and a half times 14.
    for (const auto& [dotsPerInch, pixels] : {std::pair{0, 8}, {180, 8}, {320, 14}, {480, 21}})
        EXPECT_EQ(DragThresholdUtil::ThresholdFor(dotsPerInch), pixels);
}

TEST_F(ItemsTest, TheLogoPulsesEveryFourSeconds)
{
    const QQuickItem* glow = app.Find("LogoItem/ImageGlow");
    // The steps add up to 2.5, 3.5, 4.5, 6.5 and 7.5 seconds, so the two peaks lie four seconds
    // apart.
    for (const auto& [seconds, opacity] : {std::pair{2.5, 0}, {1, 1}, {1, 0}, {2, 0}, {1, 1}}) {
        app.Step(seconds);
        EXPECT_NEAR(glow->opacity(), opacity, 1e-3) << app.time();
    }
}

} // namespace

} // namespace zintari
