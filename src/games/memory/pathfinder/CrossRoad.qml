import QtQuick
import Zintari

CrossRoadItem {
    id: crossRoad

    // For a still: the arrow that it shows, and the heading of that arrow in degrees clockwise.
    property string arrow
    property alias heading: arrows.rotation

    component Arrow: Picture {
        property string shown

        anchors.fill: parent
        visible: objectName === shown
        source: "Images/Route" + objectName
    }

    objectName: "Crossroad"

    // Drawn for a heading of up, and large enough to reach the next crossing.
    Item {
        id: arrows
        objectName: "Arrows"
        anchors.centerIn: parent
        width: 2 * parent.width
        height: width

        Arrow { objectName: "Left"; shown: crossRoad.arrow }
        Arrow { objectName: "Right"; shown: crossRoad.arrow }
        Arrow { objectName: "Straight"; shown: crossRoad.arrow }
    }
    RoundedBox {
        objectName: "Background"
        anchors.centerIn: parent
        visible: crossRoad.answer !== ""
        width: 132
        height: width
        radius: width / 2
        color: Theme.ink
    }
    RoundedBox {
        objectName: "Background2"
        anchors.centerIn: parent
        visible: crossRoad.answer !== ""
        width: 120
        height: width
        radius: width / 2
        color: Theme.card
    }
    Title {
        objectName: "Text"
        anchors.centerIn: parent
        visible: crossRoad.answer !== ""
        text: crossRoad.answer
        size: Theme.pieceSize
        color: Theme.ink
    }
}
