import QtQuick
import Zintari

// "CenterPanel" of both phases: "ImagesPanel" in two rows, over "NamesPanel".
Item {
    id: board

    // What is put in lies over the pictures.
    default property alias content: pictures.data
    readonly property real lineHeight: height > 1200 ? 108 : 84
    readonly property real lineGap: 16
    // The names stand in one column, like a shopping list, where that leaves the pictures their room.
    readonly property int nameColumns: height - names.count * (lineHeight + lineGap) > 540 ? 1 : 2

    objectName: "CenterPanel"

    Column {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 36

        Item {
            id: pictures
            width: board.width
            height: Math.min(board.height - names.height - 36, 720)

            FitGrid { objectName: "ImagesPanel"; anchors.fill: parent; columns: count / 2 }
        }
        FitGrid {
            id: names
            objectName: "NamesPanel"
            width: board.width
            height: count / board.nameColumns * (board.lineHeight + board.lineGap)
            columns: board.nameColumns
            spacing: board.lineGap
            cellAspect: ((width + board.lineGap) / board.nameColumns - board.lineGap) / board.lineHeight
        }
    }
}
