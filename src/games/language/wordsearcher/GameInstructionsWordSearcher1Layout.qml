import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    WordSearcherStill { chain: [5, 1, 2, 8, 13] }
}
