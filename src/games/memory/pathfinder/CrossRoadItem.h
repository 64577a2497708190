#pragma once

#include "engine/Element.h"
#include "games/memory/pathfinder/Route.h"

namespace zintari {

/// The angle, anticlockwise, that gives a picture which points up that heading.
float RotationFromUp(Orientation orientation);
/// "Left", "Right" or "Straight", as it occurs in the names of items and texts.
QString DirectionName(Direction direction);

/// One crossing of the map, which can carry an answer's letter and an arrow of the route.
class CrossRoadItem : public Element
{
    Q_OBJECT
    QML_ELEMENT
    /// Empty on a crossing that is no answer.
    Q_PROPERTY(QString answer MEMBER _answer NOTIFY answerChanged)

public:
    void SetEmpty() { SetAnswerCrossRoad({}); }
    void SetAnswerCrossRoad(const QString& answer);
    void HideArrows();
    /// The turn of a traveller who arrives with that heading, in place of any earlier one.
    void ShowArrow(Orientation orientation, Direction direction);

signals:
    void answerChanged();

private:
    QString _answer;
};

} // namespace zintari
