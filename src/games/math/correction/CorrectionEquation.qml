import QtQuick
import Zintari

// The equation and its results on one line, as large as the card allows. The size leaves room for the
// right result from the start, so that the line only moves aside when that appears.
Item {
    id: panel

    readonly property real questionWidth: equation.width + solution.width
    readonly property real fullWidth: equation.width + correctSolution.x + correctSolution.width

    objectName: "EquationPanel"

    Item {
        anchors.centerIn: parent
        width: crossout.visible ? panel.fullWidth : panel.questionWidth
        height: equation.height
        scale: Math.min(1, panel.width / panel.fullWidth)

        AppearingText { id: equation; objectName: "EquationText"; size: Theme.largePieceSize }
        AppearingText {
            id: solution
            objectName: "SolutionText"
            x: equation.width
            size: equation.size

            RoundedBox {
                id: crossout
                objectName: "Crossout"
                anchors.centerIn: parent
                width: parent.width + Theme.gap
                height: 12
                radius: height / 2
                rotation: -20
                antialiasing: true
                color: Theme.wrong
            }
            AppearingText {
                id: correctSolution
                objectName: "CorrectSolutionText"
                x: solution.width + 36
                size: equation.size
                color: Theme.right
            }
        }
    }
}
