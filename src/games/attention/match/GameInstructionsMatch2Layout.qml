import QtQuick
import Zintari

ScreenShotItem {
    anchors.fill: parent

    component Board: MatchBoard { width: 252; height: 252 }

    ScreenShotFrame {
        Board { x: 144; litCells: [0, 1, 3, 6] }
        Title {
            width: parent.width
            height: 252
            text: "+"
            size: Theme.largePieceSize
            color: Theme.accent
        }
        Board { x: 492; litCells: [1, 2, 5, 8] }
        RoundedBox { x: 144; y: 294; width: 600; height: 8; radius: 4; color: Theme.stageLine }
        Grid {
            x: 144
            y: 336
            columns: 2
            columnSpacing: 96
            rowSpacing: 36

            Board { litCells: [0, 1, 2, 4, 6, 8] }
            Board {
                z: 1
                litCells: [0, 1, 2, 3, 5, 6, 8]

                SelectionRing { anchors { margins: -14; bottomMargin: -14 - Theme.lip } }
                PointingHand { x: 228; y: 156 }
            }
            Board { litCells: [0, 2, 3, 5, 6, 7, 8] }
            Board { litCells: [1, 2, 3, 4, 5, 6] }
        }
    }
}
