import QtQuick
import Zintari

// A grid line across the graph, with its value at the left.
Rectangle {
    transformOrigin: Item.Left
    width: parent.width
    height: 4
    color: Theme.cardLine

    Label {
        objectName: "Text"
        anchors { right: parent.left; rightMargin: 28; verticalCenter: parent.verticalCenter }
        size: Theme.smallSize
        color: Theme.inkSoft
    }
}
