import QtQuick
import Zintari

SequenceView {
    id: view

    GameFrame {
        onPauseClicked: view.HandlePauseButtonClicked()

        Item {
            objectName: "CenterPanel"
            anchors.fill: parent

            AspectRatioFitter {
                id: cards

                // The rules' rows lie 400 apart; on a tall field they spread out, up to half as far again.
                readonly property real rowPitch: (height - 304) / 2
                readonly property real largestCard: 1.3 * 204

                objectName: "AnswersPanel"
                onRowPitchChanged: view.HandleRowPitchChanged()
                width: 900
                height: Math.max(1104, Math.min(1504, parent.height * width / parent.width))
            }
        }
        // Between the first two rows, where it hides no card.
        FeedbackMarks {
            anchors { centerIn: parent; verticalCenterOffset: -cards.rowPitch / 2 * cards.scale }
            size: Math.min(204, (cards.rowPitch - cards.largestCard) * cards.scale - 24)
        }
    }
}
