import QtQuick
import Zintari

// A card with a road sign: "ImagePanel" and its three icons. Without the panel it lies face down.
Card {
    id: sign

    property string direction

    component Arrow: Icon {
        required property string way
        property string shown

        objectName: "Icon" + way
        anchors.centerIn: parent
        visible: way === shown
        name: "Turn" + way
        size: Math.round(parent.width * 0.36) * 2
    }

    RoundedBox {
        id: panel
        objectName: "ImagePanel"
        anchors { fill: parent; margins: parent.width * 0.08 }
        radius: width / 2
        color: Theme.memory

        Arrow { way: "Left"; shown: sign.direction }
        Arrow { way: "Right"; shown: sign.direction }
        Arrow { way: "Straight"; shown: sign.direction }
    }
    CardBack {
        anchors.fill: parent
        visible: !panel.visible

        Icon { anchors.centerIn: parent; name: "Game_PathFinder"; size: parent.width / 2 }
    }
}
