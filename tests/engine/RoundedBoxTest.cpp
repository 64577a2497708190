#include "engine/RoundedBox.h"
#include "engine/Node.h"
#include "framework/views/View.h"
#include "support/AppTest.h"
#include "support/InlineLayout.h"

#include <QPainter>
#include <QQuickWindow>

namespace zintari {

namespace {

using RoundedBoxTest = AppTest;

// Pixels this far from an outline, in or out, are wholly on one side of it.
constexpr qreal CLEAR_OF_THE_EDGE = 1.5;
constexpr int COLOUR_TOLERANCE = 2;

/// How far a point lies outside a rectangle whose corners are rounded by `radius`; inside, below 0.
qreal DistanceOutside(const QRectF& rect, qreal radius, QPointF point)
{
    radius = std::clamp(radius, 0.0, std::min(rect.width(), rect.height()) / 2);
    const QRectF core = rect.adjusted(radius, radius, -radius, -radius);
    const qreal dx = std::max({core.left() - point.x(), 0.0, point.x() - core.right()});
    const qreal dy = std::max({core.top() - point.y(), 0.0, point.y() - core.bottom()});
    if (dx > 0 || dy > 0)
        return std::hypot(dx, dy) - radius;
    return -std::min({point.x() - rect.left(), rect.right() - point.x(), point.y() - rect.top(),
                      rect.bottom() - point.y()});
}

bool Near(QColor seen, QColor wanted)
{
    return std::abs(seen.red() - wanted.red()) <= COLOUR_TOLERANCE &&
           std::abs(seen.green() - wanted.green()) <= COLOUR_TOLERANCE &&
           std::abs(seen.blue() - wanted.blue()) <= COLOUR_TOLERANCE;
}

/// The pixels of `image` that lie clearly inside the rounded rectangle, and that `wanted` gives a
/// colour, and have another one.
QStringList WrongPixels(const QImage& image, const QRectF& rect, qreal radius,
                        const std::function<std::optional<QColor>(QPointF)>& wanted)
{
    QStringList wrong;
    const QRect pixels = rect.toAlignedRect().intersected(image.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QPointF centre(x + 0.5, y + 0.5);
            if (DistanceOutside(rect, radius, centre) > -CLEAR_OF_THE_EDGE)
                continue;
            const std::optional<QColor> colour = wanted(centre);
            if (colour && !Near(image.pixelColor(x, y), *colour))
                wrong.append(QStringLiteral("(%1,%2) %3").arg(x).arg(y).arg(image.pixelColor(x, y).name()));
        }
    }
    return wrong;
}

/// What a pixel should be on each side of a rounded outline; none on the outline itself.
std::function<std::optional<QColor>(QPointF)> EitherSide(const QRectF& rect, qreal radius, QColor inside,
                                                         QColor outside)
{
    return [=](QPointF centre) -> std::optional<QColor> {
        const qreal distance = DistanceOutside(rect, radius, centre);
        if (distance <= -CLEAR_OF_THE_EDGE)
            return inside;
        if (distance >= CLEAR_OF_THE_EDGE)
            return outside;
        return std::nullopt;
    };
}

struct Box
{
    qreal scale;
    QRectF rect;
    qreal radius;
    qreal borderWidth;
    QColor fill;
};

class RoundedBoxDrawingTest : public AppTest, public testing::WithParamInterface<Box>
{};

const QColor BACKGROUND("#0d2b4a");
const QColor BORDER("#ffb830");

// Each is drawn on the background, at a scale and place that are not whole numbers of pixels.
INSTANTIATE_TEST_SUITE_P(
    Boxes, RoundedBoxDrawingTest,
    testing::Values(Box{0.475, {71.6, 40.3, 158.3, 158.3}, 24, 0, QColor("#525d6e")},
                    Box{0.5, {31, 21, 300, 120}, 500, 0, QColor("#b8c4d2")},
                    Box{0.6, {40.7, 33.1, 220.4, 180.9}, 32, 12, QColor("#b8c4d2")},
                    Box{0.55, {40.7, 33.1, 220.4, 180.9}, 32, 12, QColor(255, 255, 255, 0x80)}));

/// What the pixels of `shot` should be where `box` was drawn with its top left corner at `origin`.
void ExpectDrawn(const QImage& shot, const Box& box, QPointF origin)
{
    const qreal scale = box.scale;
    const QRectF outer(origin, box.rect.size() * scale);
    const qreal border = box.borderWidth * scale;
    const QRectF inner = outer.adjusted(border, border, -border, -border);
    const qreal innerRadius = (box.radius - box.borderWidth) * scale;
    const qreal alpha = box.fill.alphaF();
    const QColor fill = QColor::fromRgbF(box.fill.redF() * alpha + BACKGROUND.redF() * (1 - alpha),
                                         box.fill.greenF() * alpha + BACKGROUND.greenF() * (1 - alpha),
                                         box.fill.blueF() * alpha + BACKGROUND.blueF() * (1 - alpha));
    EXPECT_THAT(WrongPixels(shot, outer, box.radius * scale, EitherSide(inner, innerRadius, fill, BORDER)),
                testing::IsEmpty());

    const QPointF outside(outer.left() + CLEAR_OF_THE_EDGE, outer.top() + CLEAR_OF_THE_EDGE);
    EXPECT_TRUE(Near(shot.pixelColor(outside.toPoint()), BACKGROUND)) << "a corner is not rounded";
}

// How the software renderer draws it.
TEST_P(RoundedBoxDrawingTest, FillsItsShapeInOnePieceWithTheBorderInsideItsEdge)
{
    const Box box = GetParam();
    const QRectF& r = box.rect;
    MakeItem(QStringLiteral(R"(Rectangle {
        width: 2000; height: 2000; color: "%1"; transformOrigin: Item.TopLeft; scale: %2
        RoundedBox {
            x: %3; y: %4; width: %5; height: %6; radius: %7; color: "%8"
            border { width: %9; color: "%10" }
        }
    })")
                 .arg(BACKGROUND.name())
                 .arg(box.scale)
                 .arg(r.x())
                 .arg(r.y())
                 .arg(r.width())
                 .arg(r.height())
                 .arg(box.radius)
                 .arg(box.fill.name(QColor::HexArgb))
                 .arg(box.borderWidth)
                 .arg(BORDER.name())
                 .toUtf8());
    ExpectDrawn(app.Screenshot(), box, r.topLeft() * box.scale);
}

// A list that is scrolled clips its rows, and a box in a row that lies under the top bar must not be
// painted there: not by a whole drawing, and not by a partial one in the region of whatever changes
// over it.
TEST_F(RoundedBoxTest, StaysInsideTheClipOfWhatHoldsIt)
{
    auto* stage = MakeItem(QStringLiteral(R"(Rectangle {
        width: 400; height: 400; color: "%1"
        Item {
            x: 100; y: 100; width: 200; height: 200; clip: true
            RoundedBox { x: -60; y: -60; width: 320; height: 320; radius: 24; color: "%2" }
            RoundedBox { x: -90; y: -90; width: 60; height: 60; radius: 12; color: "%2" }
        }
        RoundedBox { objectName: "Over"; x: 20; y: 20; width: 60; height: 60; radius: 30; color: "%1" }
    })")
                               .arg(BACKGROUND.name(), BORDER.name())
                               .toUtf8());
    const auto outsideTheClip = [&](const QImage& shot) {
        QStringList wrong;
        for (const QPoint point : {QPoint(15, 40), QPoint(40, 15), QPoint(40, 40), QPoint(95, 95),
                                   QPoint(150, 60), QPoint(350, 350)}) {
            if (!Near(shot.pixelColor(point), BACKGROUND))
                wrong.append(QStringLiteral("(%1,%2) %3")
                                 .arg(point.x())
                                 .arg(point.y())
                                 .arg(shot.pixelColor(point).name()));
        }
        return wrong;
    };
    EXPECT_THAT(outsideTheClip(app.Screenshot()), testing::IsEmpty());
    QQuickItem* over = FindChild(stage, "Over");
    for (const qreal scale : {0.8, 0.4, 0.0}) {
        over->setScale(scale);
        EXPECT_THAT(outsideTheClip(app.Screenshot()), testing::IsEmpty()) << scale;
    }
}

class PictureOfABox : public RoundedBox
{
public:
    using RoundedBox::Render;
};

// The picture that the other renderers draw, at the box's size in pixels.
TEST_P(RoundedBoxDrawingTest, MakesAPictureOfTheSameShape)
{
    const Box box = GetParam();
    PictureOfABox item;
    item.setSize(box.rect.size());
    item.setRadius(box.radius);
    item.setColor(box.fill);
    item.border()->setWidth(box.borderWidth);
    item.border()->setColor(BORDER);
    const QImage picture = item.Render((box.rect.size() * box.scale).toSize());

    QImage shot(picture.size(), QImage::Format_ARGB32_Premultiplied);
    shot.fill(BACKGROUND);
    QPainter(&shot).drawImage(0, 0, picture);
    ExpectDrawn(shot, box, {});
}

// The canvas is then at a scale of 0.475, as in a window that a screen 1024 pixels high makes.
TEST_F(RoundedBoxTest, TheMenusIconTilesAreWholeWhereTheScaleIsNotWhole)
{
    Engine::Current().window().resize(513, 912);
    QCoreApplication::processEvents();
    Open(View::MAIN_MENU_VIEW);
    const QImage shot = app.Screenshot();

    const ItemList buttons = NamedChildren(app.Find("CenterPanel"));
    ASSERT_EQ(buttons.size(), 4);
    for (const QQuickItem* button : buttons) {
        const auto* tile = FindChild<RoundedBox>(button, "IconPanel");
        const QRectF rect = tile->mapRectToScene(tile->boundingRect());
        const QQuickItem* icon = FindChild(tile, "Icon");
        const QRectF iconRect = icon->mapRectToScene(icon->boundingRect()).adjusted(-1, -1, 1, 1);
        const qreal radius = tile->radius() * rect.width() / tile->width();
        const auto wanted = [&](QPointF centre) -> std::optional<QColor> {
            if (iconRect.contains(centre))
                return std::nullopt;
            return tile->color();
        };
        EXPECT_THAT(WrongPixels(shot, rect, radius, wanted), testing::IsEmpty())
            << qPrintable(button->objectName());
    }
}

// The time bar's fill is drawn as a plain middle between two round ends, so that it costs little when
// the timer changes its width at every frame. Together they must still make one pill, from the
// narrowest fill to the whole bar.
TEST_F(RoundedBoxTest, TheTimeBarsFillIsOnePillWhereTheScaleIsNotWhole)
{
    Engine::Current().window().resize(513, 912);
    QCoreApplication::processEvents();
    Open(View::MAIN_MENU_VIEW);
    auto* bar =
        MakeItem("TimeBar { property color ink: Theme.accent; x: 71.3; y: 300.7; z: 10; width: 700 }");
    // On the screen, under the canvas's scale.
    bar->setParentItem(app.Find("CenterPanel")->parentItem());
    const QColor panel = ColorOf(bar->childItems().first());
    const QColor ink = bar->property("ink").value<QColor>();
    const qreal scale = bar->mapRectToScene(bar->boundingRect()).width() / bar->width();
    ASSERT_NE(scale, std::round(scale));

    // At places that fall on whole pixels and between them.
    for (const qreal x : {71.3, 60.0, 64.9, 88.6}) {
        for (const qreal fillWidth : {12.0, 36.0, 37.5, 203.3, 700.0}) {
            bar->setX(x);
            bar->setProperty("fillWidth", fillWidth);
            const QImage shot = app.Screenshot();
            const QRectF barRect = bar->mapRectToScene(bar->boundingRect());
            const QRectF fillRect(barRect.topLeft(), QSizeF(fillWidth, bar->height()) * scale);
            const qreal radius = barRect.height() / 2;
            EXPECT_THAT(WrongPixels(shot, barRect, radius, EitherSide(fillRect, radius, ink, panel)),
                        testing::IsEmpty())
                << x << ' ' << fillWidth;
        }
    }
}

} // namespace

} // namespace zintari
