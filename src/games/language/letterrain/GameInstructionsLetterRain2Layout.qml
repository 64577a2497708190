import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    LetterRainStill {
        word: "SCH  P"
        tiles: [["E", 168, 444], ["L", 588, 552]]
        pointedAt: 0
    }
}
