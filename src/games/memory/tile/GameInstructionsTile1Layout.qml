import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    ScreenShotFrame {
        TileStill { litIds: [1, 7, 8, 10] }
    }
}
