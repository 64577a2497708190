import QtQuick
import Zintari

// A box of a tile: one of its choices, or its place in the equation, which is a hollow while it holds a dot.
Item {
    id: box

    property alias text: label.text
    property bool choice
    readonly property bool hollow: text === "."

    Card {
        anchors.fill: parent
        visible: !box.hollow
        color: box.choice ? Theme.math : Theme.card
    }
    Panel {
        anchors { fill: parent; bottomMargin: -Theme.lip }
        visible: box.hollow
        border { color: Theme.stageLine; width: 6 }
    }
    Title {
        id: label
        objectName: "Text"
        anchors { fill: parent; margins: 12 }
        // Signs are small glyphs, and need larger type to be told apart.
        size: isNaN(Number(text)) && !box.hollow ? Theme.hugeSize : Theme.largePieceSize
        color: box.choice || box.hollow ? Theme.text : Theme.ink
    }
}
