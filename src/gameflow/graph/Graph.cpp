/*
 * Draws a line chart from template items. A fill stores the values, the high score and the range
 * and creates the items; Place then positions them, and does so again after a resize and when the
 * current score appears. For n values there are n points and n - 1 lines, line i running from
 * value i to value i + 1, so the newest value owns the last of both. The animation grows that last
 * line first, then its point and the score marker.
 */
#include "gameflow/graph/Graph.h"

#include <cmath>

namespace zintari {

namespace {

constexpr float CURRENT_SCORE_ANIMATION_DELAY = 0.5F;
constexpr float LAST_LINE_ANIMATION_DURATION = 0.8F;
constexpr float LAST_POINT_ANIMATION_DURATION = 0.3F;
constexpr qreal BUFFER_FACTOR_Y = 0.06;
constexpr qreal ROUNDING_FACTOR = 50;
constexpr qreal LABEL_DISTANCE = 60;

// A template's transform origin is the spot of it that marks the position.
void Pin(QQuickItem* item, QPointF position)
{
    // With its origin at (5, 5), an item pinned to (100, 40) is put at (95, 35); scaling and
    // rotating then leave the marked spot in place.
    item->setPosition(position - item->transformOriginPoint());
}

void SetValueText(QQuickItem* marker, qreal value)
{
    SetText(FindChild(marker, "Text"), QString::number(value, 'f', QLocale::FloatingPointShortest));
}

} // namespace

Graph::Range Graph::RangeFor(const QList<QPointF>& values, qreal highscore)
{
    if (values.isEmpty())
        return {};
    const auto [left, right] = std::ranges::minmax_element(values, {}, &QPointF::x);
    const auto [bottom, top] = std::ranges::minmax_element(values, {}, &QPointF::y);
    qreal minY = bottom->y();
    qreal maxY = top->y();
    // A high score of 0 counts as absent and does not stretch the range down to 0, unless the
    // values already reach that far.
    if (highscore != 0 || minY <= 0) {
        minY = std::min(minY, highscore);
        maxY = std::max(maxY, highscore);
    }

    // Values from 120 to 480 without a high score give a buffer of 28.8, so low is 91.2 rounded
    // down to 50 and high is 508.8 rounded up to 550.
    const qreal buffer = BUFFER_FACTOR_Y * maxY;
    const qreal low = std::floor(std::max<qreal>(0, minY - buffer) / ROUNDING_FACTOR) * ROUNDING_FACTOR;
    const qreal high = std::ceil((maxY + buffer) / ROUNDING_FACTOR) * ROUNDING_FACTOR;
    // PositionOf divides by both spans. The added 1 keeps them above zero for a single value and
    // for scores that are all 0.
    return {left->x(), std::max(right->x(), left->x() + 1), low, std::max(high, low + 1)};
}

void Graph::FillForData(const QList<QPointF>& values, qreal highscore)
{
    FillForData(values, highscore, RangeFor(values, highscore));
}

void Graph::FillForData(const QList<QPointF>& values, qreal highscore, const Range& range)
{
    Hide();
    _values = values;
    _highscore = highscore;
    _range = range;

    for (qsizetype i = 0; i < values.size(); ++i) {
        _points.Add(ResourcePaths::GRAPH_POINT, this);
        _markersX.Add(ResourcePaths::GRAPH_MARKER_X, this);
        if (i > 0)
            _lines.Add(ResourcePaths::GRAPH_LINE, this);
    }
    for (const qreal y : {range.minY, range.maxY})
        SetValueText(_markersY.Add(ResourcePaths::GRAPH_MARKER_Y, this), y);
    Find("HighscoreMarker")->setVisible(highscore > 0);
    Place();
}

// The index of a score becomes its x, which spaces the points evenly.
void Graph::FillForScores(const QList<Score>& scores, int highscore)
{
    QList<QPointF> values;
    for (const Score& score : scores)
        values.append(QPointF(static_cast<qreal>(values.size()), score.score));
    FillForData(values, highscore);
}

void Graph::Hide()
{
    for (InstanceList<>* items : {&_points, &_lines, &_markersX, &_markersY, &_currentScoreMarker})
        items->Clear();
}

void Graph::PrepareCurrentScoreAnimation()
{
    if (_lines.isEmpty())
        return;
    _currentScoreMarker.Clear();
    SetLocalScale(_points.last(), 0);
    // The line is pinned at its start, so a y scale of 0 folds it into the previous point, from
    // where it grows.
    SetLocalScale(_lines.last(), QVector2D(1, 0));
}

void Graph::StartCurrentScoreAnimation()
{
    if (_lines.isEmpty())
        return;
    PrepareCurrentScoreAnimation();
    ScaleTo(_lines.last(), 1, {LAST_LINE_ANIMATION_DURATION, Ease::OutQuad, CURRENT_SCORE_ANIMATION_DELAY})
        .Then(this, &Graph::ShowCurrentScore);
}

void Graph::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    Element::geometryChange(newGeometry, oldGeometry);
    Place();
}

QPointF Graph::PositionOf(QPointF value) const
{
    // Screen y runs downward, hence the 1 minus: in a range of 50 to 550 and a height of 200, the
    // value 480 lands at y 28.
    return {width() * (value.x() - _range.minX) / (_range.maxX - _range.minX),
            height() * (1 - (value.y() - _range.minY) / (_range.maxY - _range.minY))};
}

void Graph::Place()
{
    // A resize can come before the first fill or after Hide, when there are no items to place.
    if (_markersY.isEmpty())
        return;
    for (int i = 0; i < _points.size(); ++i) {
        const QPointF position = PositionOf(_values[i]);
        Pin(_points[i], position);
        Pin(_markersX[i], {position.x(), height()});
    }
    for (int i = 0; i < _lines.size(); ++i) {
        const QLineF line(PositionOf(_values[i]), PositionOf(_values[i + 1]));
        _lines[i]->setHeight(line.length());
        Pin(_lines[i], line.p1());
        // The template points up.
        SetLocalRotation(_lines[i], static_cast<float>(line.angle() - 90));
    }
    Pin(_markersY.first(), {0, height()});
    Pin(_markersY.last(), {0, 0});

    const qreal highscoreY = PositionOf({0, _highscore}).y();
    qreal labelShift = 0;
    for (QQuickItem* marker : _currentScoreMarker) {
        const qreal scoreY = PositionOf(_values.last()).y();
        Pin(marker, {width(), scoreY});
        // With the high score at y 100 and the score at 120, the overlap is 40 and there is room
        // above: the shift is 20 - 60 = -40, which ends at 60, LABEL_DISTANCE above the score. At
        // 30 and 50 there is no room, and the shift of 80 ends at 110, as far below it.
        const qreal overlap = std::max<qreal>(0, LABEL_DISTANCE - std::abs(highscoreY - scoreY));
        const bool fitsAbove = highscoreY < scoreY && highscoreY > overlap;
        labelShift = overlap == 0 ? 0 : scoreY - highscoreY + (fitsAbove ? -LABEL_DISTANCE : LABEL_DISTANCE);
    }
    QQuickItem* highscoreMarker = Find("HighscoreMarker");
    Pin(highscoreMarker, {0, highscoreY});
    SetProperty(highscoreMarker, "labelShift", labelShift);
}

void Graph::ShowCurrentScore()
{
    QQuickItem* marker = _currentScoreMarker.Add(ResourcePaths::GRAPH_CURRENT_SCORE_MARKER, this);
    SetValueText(marker, _values.last().y());
    SetLocalScale(marker, 0);
    // Gives the new marker its position and moves the high score label out of its way before the
    // marker grows.
    Place();
    for (QQuickItem* item : {_points.last(), marker})
        ScaleTo(item, 1, {LAST_POINT_ANIMATION_DURATION, Ease::OutBack});
}

} // namespace zintari
