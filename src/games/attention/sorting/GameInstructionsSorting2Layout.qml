import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    SortingStill { pressing: true }
}
