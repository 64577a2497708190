/*
 * Flies an item along a list of points, one frame at a time, and checks where it passes and that
 * the follow-up runs on arrival.
 */
#include "engine/NamedPath.h"

#include "support/AppTest.h"

#include <QLineF>

namespace zintari {

namespace {

class NamedPathTest : public AppTest
{
protected:
    NamedPathTest() { item.setParentItem(&room); }

    QQuickItem room;
    QQuickItem item;
};

TEST_F(NamedPathTest, AFlightPassesEveryPointAtOneSpeed)
{
    // Unevenly spaced, and starting on the item's own spot.
    const QList<QPointF> points{{0, 0}, {60, 80}, {500, 300}, {600, 200}};
    // How far a speed of 5 carries the item in one frame.
    const qreal stride = 5 * WORLD_UNIT * Harness::FRAME;
    bool landed = false;
    MoveAlong(&item, points, 5).Then([&] { landed = true; });

    QList<QPointF> trail;
    app.StepUntil([&] {
        trail.append(LocalPosition(&item));
        return landed;
    });
    // The last step is left out, as it stops at the final point and may be shorter than a stride.
    for (qsizetype frame = 1; frame + 1 < trail.size(); ++frame)
        EXPECT_NEAR(QLineF(trail[frame - 1], trail[frame]).length(), stride, 0.02 * stride) << frame;
    for (const QPointF& point : points)
        EXPECT_TRUE(
            std::ranges::any_of(trail, [&](QPointF at) { return QLineF(at, point).length() < stride; }));
    EXPECT_EQ(trail.last(), points.last());
}

TEST_F(NamedPathTest, AFlightToWhereTheItemIsEndsAtOnce)
{
    bool landed = false;
    MoveAlong(&item, {{0, 0}}, 5).Then([&] { landed = true; });
    // A path without length must still finish, within a single frame.
    app.Step(Harness::FRAME);
    EXPECT_TRUE(landed);
    EXPECT_EQ(LocalPosition(&item), QPointF());
}

} // namespace

} // namespace zintari
