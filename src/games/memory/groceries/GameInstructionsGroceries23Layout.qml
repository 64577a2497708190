import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    ScreenShotFrame {
        GroceriesRecallStill { known: 3 }
        PointingHand { x: 852; y: 804; scale: 0.6 }
    }
}
