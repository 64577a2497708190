import QtQuick
import Zintari

CorrectionView {
    id: view

    component AnswerButton: CorrectionFeedbackButton {
        id: button

        property alias textId: face.textId

        signal clicked

        width: (parent.width - Theme.margin) / 2
        height: parent.height

        CorrectionButtonFace { id: face; anchors.fill: parent }
        TapArea {
            Accessible.name: Texts.get(button.textId)
            onClicked: button.clicked()
        }
        FeedbackMarks {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: -60 }
            size: 192
        }
    }

    GameFrame {
        id: frame
        onPauseClicked: view.HandlePauseButtonClicked()

        Item {
            objectName: "CenterPanel"
            anchors { fill: parent; bottomMargin: parent.height - answers.y + Theme.tapSize }

            CorrectionItem {
                objectName: "CorrectionItem"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: feedback.y + feedback.height

                Card {
                    id: card
                    objectName: "Panel1"
                    width: parent.width
                    height: Theme.stretch(frame.height, 360, 600)

                    CorrectionEquation { anchors { fill: parent; margins: 36 } }
                }
                Item {
                    id: time
                    objectName: "Panel2"
                    y: card.height + 36
                    width: parent.width
                    height: bar.height

                    TimeBar { id: bar }
                }
                Title {
                    id: feedback
                    objectName: "FeedbackText"
                    y: time.y + time.height
                    width: parent.width
                    height: Theme.stretch(frame.height, 156, 216)
                    size: Theme.pieceSize
                }
            }
        }
        Item {
            id: answers
            objectName: "BottomPanel"
            anchors { bottom: parent.bottom; bottomMargin: Theme.stretch(frame.height, 12, 120) }
            width: parent.width
            height: Theme.stretch(frame.height, 264, 384)

            AnswerButton {
                objectName: "CorrectButton"
                textId: "Correct"
                onClicked: view.HandleCorrectButtonClicked()
            }
            AnswerButton {
                objectName: "IncorrectButton"
                anchors.right: parent.right
                textId: "Incorrect"
                onClicked: view.HandleIncorrectButtonClicked()
            }
        }
    }
}
