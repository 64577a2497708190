import QtQuick
import Zintari

// A letter of the grid. Selected, it is a bead on the chain, small enough to let its connectors show.
Item {
    id: face

    property alias text: letter.text
    property bool selected
    property bool pressed

    RoundedBox {
        anchors { fill: parent; margins: face.selected ? Math.round(face.width * 0.06) : 0 }
        radius: face.selected ? width / 2 : Theme.radius
        color: Qt.darker(face.selected ? Theme.accent : Theme.card, face.pressed ? 1.18 : 1)
    }
    Title {
        id: letter
        objectName: "Text"
        anchors.centerIn: parent
        size: Math.max(Theme.pieceSize, 0.56 * face.width)
        color: Theme.ink
    }
}
