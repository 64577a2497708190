import QtQuick
import Zintari

TileSumView {
    id: view

    GameFrame {
        id: frame
        onPauseClicked: view.HandlePauseButtonClicked()

        Item {
            objectName: "CenterPanel"
            anchors.fill: parent

            Item {
                id: target
                objectName: "TargetValueHolder"
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.stretch(frame.height, 0, 192)
                width: Theme.stretch(frame.height, 504, 600)
                height: Theme.stretch(frame.height, 336, 552)

                TileSumTargetItem {
                    objectName: "TargetValuePanel"
                    anchors.fill: parent

                    TileSumTargetFace { objectName: "FrontSide"; anchors.fill: parent }
                    Item { objectName: "BackSide" }
                }
            }
            FitGrid {
                objectName: "TilesPanel"
                anchors { top: target.bottom; topMargin: Theme.margin; bottom: parent.bottom }
                width: parent.width
                columns: 3
                spacing: 36
                cellAspect: 1 - 0.2 * Theme.roominess(frame.height)

                Repeater {
                    model: 6

                    TileSumItem {
                        id: tile
                        objectName: "TileSumItem"

                        TileSumFace { id: face; objectName: "FrontSide"; anchors.fill: parent }
                        Item { objectName: "BackSide" }
                        TapArea { Accessible.name: face.text; onClicked: tile.HandleTileClicked() }
                    }
                }
            }
            FeedbackMarks {
                objectName: "FeedbackHolder"
                anchors { left: target.right; leftMargin: -60; verticalCenter: target.verticalCenter }
                size: 240
            }
        }
    }
}
