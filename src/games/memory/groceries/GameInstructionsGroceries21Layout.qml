import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    ScreenShotFrame {
        GroceriesRecallStill { known: 0 }
    }
}
