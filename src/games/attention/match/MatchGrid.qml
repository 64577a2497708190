import QtQuick
import Zintari

MatchItem {
    id: item

    objectName: "MatchItem"
    height: width

    MatchBoard { id: board; anchors.fill: parent; cellsAmount: item.tilesAmount }
    FitGrid {
        objectName: "Tiles"
        anchors { fill: parent; margins: board.spacing }
        spacing: board.spacing
        rounding: FitGrid.ExactCells
    }
    TapArea {
        radius: board.radius
        Accessible.name: "Patroon"
        onClicked: item.HandleMatchItemClicked()
    }
}
