pragma ComponentBehavior: Bound
import QtQuick
import Zintari

// A word for the instruction pages, with a space for an empty box, and the tiles that are left.
ScreenShotFrame {
    id: still

    property string word
    // Each is [letter, x, y].
    property var tiles: []
    property int pointedAt: -1

    Row {
        y: 24
        spacing: 12

        Repeater {
            model: still.word.split("")

            LetterRainBox {
                required property string modelData

                width: 138
                height: 168
                text: modelData
                // As the game colours them.
                color: text === " " ? Qt.rgba(1, 1, 1, 128 / 255) : "white"
            }
        }
    }
    TimeBar { y: 216; width: parent.width; fillWidth: width * (still.word.length - still.tiles.length) / 8 }
    Repeater {
        model: still.tiles

        LetterRainTileFace {
            required property int index
            required property var modelData

            text: modelData[0]
            x: modelData[1]
            y: modelData[2]
            z: index === still.pointedAt ? 1 : 0

            PointingHand { x: 132; y: 132; visible: parent.index === still.pointedAt }
        }
    }
}
