import QtQuick
import Zintari

// A question for the instruction pages, before or at its last tap.
ScreenShotFrame {
    id: still

    property bool answering

    TileSumTargetFace {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 396
        height: 276
        text: "12"
    }
    FitGrid {
        anchors { fill: parent; topMargin: 324; bottomMargin: 12 }
        columns: 3
        spacing: 36

        TileSumFace { text: "3"; counted: still.answering }
        Item {}
        TileSumFace {
            z: 1
            text: "4"

            PointingHand { x: 180; y: 192; visible: still.answering }
        }
        TileSumFace { text: "6" }
        TileSumFace { text: "5"; counted: still.answering }
        Item {}
    }
}
