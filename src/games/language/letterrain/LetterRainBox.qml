import QtQuick
import Zintari

// The place of one letter in the word: half see-through white while empty, white once it is filled.
Item {
    id: box

    property alias text: letter.text
    property alias color: background.color

    Panel {
        id: background
        objectName: "Background"
        anchors.fill: parent
        radius: box.width / 6
        border { color: color.a < 1 ? Theme.stageLine : color; width: 4 }
    }
    Title {
        id: letter
        objectName: "Text"
        anchors.centerIn: parent
        size: Math.min(Theme.largePieceSize, 0.8 * box.width)
        color: Theme.ink
    }
}
