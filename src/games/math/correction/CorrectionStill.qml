import QtQuick
import Zintari

// A question for the instruction pages, before or at its answer.
ScreenShotFrame {
    id: still

    property bool answered

    Card {
        y: Theme.gap
        width: parent.width
        height: 336

        Title {
            anchors.fill: parent
            text: "8 + 7 - 3 = 12"
            size: Theme.largePieceSize
            color: Theme.ink
        }
    }
    TimeBar { y: 408; width: parent.width; fillWidth: still.answered ? 360 : 96 }
    FitGrid {
        anchors { fill: parent; topMargin: 492; bottomMargin: 96 }
        columns: 2
        spacing: Theme.margin
        cellAspect: 1.75

        CorrectionButtonFace {
            textId: "Correct"
            selected: still.answered

            PointingHand { x: 288; y: 180; visible: still.answered }
        }
        CorrectionButtonFace { textId: "Incorrect" }
    }
}
