pragma ComponentBehavior: Bound
import QtQuick
import Zintari

ScreenShotItemMatch1 {
    anchors.fill: parent

    ScreenShotFrame {
        Item {
            anchors.centerIn: parent
            width: 888
            height: 384

            MatchBoard { width: 384; height: 384; litCells: [0, 1, 3, 6] }
            Title { anchors.centerIn: parent; text: "+"; size: Theme.largePieceSize; color: Theme.accent }
            MatchBoard { id: second; x: 504; width: 384; height: 384 }
            Item {
                objectName: "TilesHolder"
                x: second.x
                width: second.width
                height: second.height

                Repeater {
                    model: [1, 2, 5, 8]

                    MatchTileLayout {
                        required property int modelData

                        objectName: "MatchTile"
                        x: second.spacing + modelData % 3 * (width + second.spacing)
                        y: second.spacing + Math.floor(modelData / 3) * (height + second.spacing)
                        width: (second.width - 4 * second.spacing) / 3
                        height: width
                    }
                }
            }
        }
    }
}
