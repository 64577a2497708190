import QtQuick
import Zintari

// The card around "Graph", with room at the sides for its labels.
Card {
    id: panel

    // Room over the graph, for a title.
    property real headerHeight: 0

    objectName: "GraphPanel"

    Graph {
        objectName: "Graph"
        anchors { fill: parent; leftMargin: 180; rightMargin: 192; topMargin: Theme.margin + panel.headerHeight; bottomMargin: Theme.margin }

        Rectangle {
            width: 4
            height: parent.height
            color: Theme.cardLine
        }
        Item {
            id: highscore
            objectName: "HighscoreMarker"

            // Moves the label out from under that of the newest score.
            property real labelShift

            transformOrigin: Item.Left
            width: parent.width
            height: 48
            visible: false

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16

                Repeater {
                    model: 16
                    Rectangle { width: 24; height: 6; color: Theme.right }
                }
            }
            Label {
                objectName: "Text"
                anchors { left: parent.right; leftMargin: 36; verticalCenter: parent.verticalCenter }
                anchors.verticalCenterOffset: highscore.labelShift
                textId: "HighscoreMarker"
                size: Theme.smallSize
                bold: true
                color: Theme.right
            }
        }
    }
}
