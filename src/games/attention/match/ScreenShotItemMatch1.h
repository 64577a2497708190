#pragma once

#include "gameflow/instructions/ScreenShotItem.h"

namespace zintari {

class MatchTile;

/// The instruction picture in which one pattern slides over the other, again and again.
class ScreenShotItemMatch1 : public ScreenShotItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void StartAnimation() override;

private:
    QQuickItem* _tilesHolder = nullptr;
    QList<MatchTile*> _matchTiles;
    QPointF _tilesHolderStartPosition;
};

} // namespace zintari
