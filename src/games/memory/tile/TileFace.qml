import QtQuick
import Zintari

// A side of a tile: amber with a star when it is lit.
Card {
    id: face

    property bool lit

    radius: Theme.gap
    color: lit ? Theme.accent : Theme.memory

    Icon {
        anchors.centerIn: parent
        visible: face.lit
        name: "Star"
        size: Math.round(parent.width / 4) * 2
        color: Theme.ink
    }
}
