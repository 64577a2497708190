import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    AnagramsStill {}
}
