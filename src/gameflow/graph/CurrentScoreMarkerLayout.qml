import QtQuick
import Zintari

// The newest score, to the right of its point.
Item {
    z: 3
    transformOrigin: Item.Left
    width: 172
    height: 68

    RoundedBox {
        anchors { fill: parent; leftMargin: 28 }
        radius: 20
        color: Theme.stageTop

        Label {
            objectName: "Text"
            anchors.fill: parent
            bold: true
        }
    }
}
