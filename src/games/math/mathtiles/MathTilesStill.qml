pragma ComponentBehavior: Bound
import QtQuick
import Zintari

// An equation for the instruction pages: three rows of five values, with "" where there is no box.
ScreenShotFrame {
    id: still

    property var values: []
    property int pointedAt: -1

    FitGrid {
        anchors.fill: parent
        columns: 5
        spacing: 18
        cellAspect: 0.75

        Repeater {
            model: still.values

            Item {
                id: cell

                required property int index
                required property string modelData

                z: index === still.pointedAt ? 1 : 0

                MathTilesBox {
                    anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
                    visible: text !== ""
                    text: cell.modelData
                    choice: Math.floor(cell.index / 5) !== 1
                }
                PointingHand { y: 168; visible: cell.index === still.pointedAt }
            }
        }
    }
}
