import QtQuick
import Zintari

// A little stage of 888 by 888 units for a still of a game, scaled to the room that the page has.
Item {
    default property alias content: field.data

    anchors.fill: parent

    AspectRatioFitter {
        width: Theme.contentWidth
        height: Theme.contentWidth

        RoundedBox {
            anchors.fill: parent
            radius: Theme.margin
            color: Theme.stageBottom
            border { color: Theme.stagePanel; width: 8 }
        }
        Item {
            id: field
            anchors { fill: parent; margins: Theme.margin }
        }
    }
}
