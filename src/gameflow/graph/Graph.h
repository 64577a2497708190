#pragma once

#include "engine/Element.h"
#include "framework/resources/InstanceList.h"
#include "online/wire/Records.h"

namespace zintari {

/// The line chart of scores. Its own rectangle is the plotting area; GraphPanel.qml frames it.
class Graph : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    struct Range
    {
        qreal minX = 0;
        qreal maxX = 1;
        qreal minY = 0;
        qreal maxY = 1;
    };

    /// The values' range, widened in y by a margin and rounded outward.
    static Range RangeFor(const QList<QPointF>& values, qreal highscore);

    /// A high score of 0 or less gets no marker.
    void FillForData(const QList<QPointF>& values, qreal highscore);
    void FillForData(const QList<QPointF>& values, qreal highscore, const Range& range);
    /// The scores in a row, oldest first.
    void FillForScores(const QList<Score>& scores, int highscore);
    void Hide();

    /// Hides the newest line and point, for the animation to bring in.
    void PrepareCurrentScoreAnimation();
    void StartCurrentScoreAnimation();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    QPointF PositionOf(QPointF value) const;
    void Place();
    void ShowCurrentScore();

    QList<QPointF> _values;
    Range _range;
    qreal _highscore = 0;
    InstanceList<> _points;
    InstanceList<> _lines;
    InstanceList<> _markersX;
    InstanceList<> _markersY;
    InstanceList<> _currentScoreMarker;
};

} // namespace zintari
