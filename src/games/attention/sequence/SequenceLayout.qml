import QtQuick
import Zintari

SequenceView {
    id: view

    GameFrame {
        onPauseClicked: view.HandlePauseButtonClicked()

        Item {
            objectName: "CenterPanel"
            anchors.fill: parent

            AspectRatioFitter { id: cards; objectName: "AnswersPanel"; width: 900; height: 1104 }
        }
        // Between the first two rows, where it hides no card.
        FeedbackMarks {
            anchors { centerIn: parent; verticalCenterOffset: -200 * cards.scale }
            size: 204
        }
    }
}
