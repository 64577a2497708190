import QtQuick
import Zintari

// A column "ScrollContentPanel" that scrolls, with a bar at the side while there is more to see.
Flickable {
    id: list

    default property alias content: column.data
    property alias spacing: column.spacing
    property alias panelName: column.objectName

    contentWidth: width
    contentHeight: column.height + Theme.margin
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    flickableData: [
        Column {
            id: column
            objectName: "ScrollContentPanel"
            x: Theme.margin
            width: list.width - 2 * Theme.margin
            spacing: Theme.gap
        },
        RoundedBox {
            x: list.width - 30
            y: list.contentY + list.visibleArea.yPosition * list.height
            width: 12
            height: list.visibleArea.heightRatio * list.height - Theme.gap
            radius: 6
            visible: list.contentHeight > list.height
            color: Theme.stageLine
        }
    ]
}
