pragma ComponentBehavior: Bound
import QtQuick
import Zintari

MathTilesView {
    id: view

    GameFrame {
        id: frame
        onPauseClicked: view.HandlePauseButtonClicked()

        Item {
            id: panel

            readonly property int boxHeight: Theme.stretch(frame.height, 228, 324)
            readonly property int rowPitch: boxHeight + Theme.stretch(frame.height, 48, 72)

            objectName: "CenterPanel"
            anchors { centerIn: parent; verticalCenterOffset: Theme.stretch(frame.height, 0, 72) }
            width: parent.width
            height: 2 * rowPitch + boxHeight

            Row {
                objectName: "MathTilesItems"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                Repeater {
                    model: 5

                    MathTilesItem {
                        id: tile
                        objectName: "MathTilesItem"
                        width: 188
                        height: panel.height

                        MathTilesBox {
                            id: upper
                            objectName: "Button1"
                            width: tile.width
                            height: panel.boxHeight
                            choice: true

                            TapArea { Accessible.name: upper.text; onClicked: tile.OnUpperButtonClick() }
                        }
                        MathTilesBox { objectName: "Button2"; y: panel.rowPitch; width: tile.width; height: panel.boxHeight }
                        MathTilesBox {
                            id: lower
                            objectName: "Button3"
                            y: 2 * panel.rowPitch
                            width: tile.width
                            height: panel.boxHeight
                            choice: true

                            TapArea { Accessible.name: lower.text; onClicked: tile.OnLowerButtonClick() }
                        }
                    }
                }
            }

            // The feedback takes the place of the choices, which have all gone by then.
            FeedbackMarks { anchors.horizontalCenter: parent.horizontalCenter; y: panel.boxHeight - height }
            Title {
                objectName: "CorrectAnswerText"
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                // Narrow enough to put even the shortest equation on a line of its own.
                width: 864
                height: panel.boxHeight
                size: Theme.pieceSize
                lineHeight: 1.2
            }
        }
    }
}
