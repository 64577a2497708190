import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    LetterRainStill {
        word: "  H   "
        tiles: [["S", 348, 348], ["C", 672, 660], ["E", 48, 408], ["L", 648, 372], ["P", 204, 672]]
    }
}
