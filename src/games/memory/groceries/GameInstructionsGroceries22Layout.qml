import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    ScreenShotFrame {
        GroceriesRecallStill { known: 1; typed: Texts.get("Image_Grocery15") }
        PointingHand { x: 420; y: 780; scale: 0.75 }
    }
}
