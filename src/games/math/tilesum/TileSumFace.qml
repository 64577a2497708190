import QtQuick
import Zintari

// The front of a tile. One that has been counted lies flat and dark, in a ring.
Item {
    id: face

    property alias text: value.text
    property bool counted

    Card { objectName: "ActiveImage"; anchors.fill: parent; visible: !face.counted }
    Panel {
        id: inactive
        objectName: "InactiveImage"
        anchors.fill: parent
        visible: face.counted

        SelectionRing {}
    }
    Title {
        id: value
        objectName: "ValueText"
        anchors { fill: parent; margins: Theme.gap }
        size: Theme.hugeSize
        color: inactive.visible ? Theme.text : Theme.ink
    }
}
