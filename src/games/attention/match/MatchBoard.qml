pragma ComponentBehavior: Bound
import QtQuick
import Zintari

// The card under a pattern, with a hollow for every cell. A still of the game lists its `litCells`.
Card {
    id: board

    property int cellsAmount: 9
    property var litCells: []
    readonly property int spacing: 12

    radius: 24

    FitGrid {
        anchors { fill: parent; margins: board.spacing }
        spacing: board.spacing
        // So that the cells take the width exactly, in line with the tiles that lie on them.
        rounding: FitGrid.ExactCells

        Repeater {
            model: board.cellsAmount

            RoundedBox {
                id: hollow

                required property int index

                radius: 12
                color: Theme.cardShade

                Loader {
                    anchors.fill: parent
                    active: board.litCells.includes(hollow.index)
                    source: "MatchTileLayout.qml"
                }
            }
        }
    }
}
