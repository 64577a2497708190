import QtQuick
import Zintari

Groceries2View {
    id: view

    GameFrame {
        topBarItems: TimerLabel {}
        onPauseClicked: view.HandlePauseButtonClicked()

        GroceriesBoard { anchors { fill: parent; bottomMargin: field.height + Theme.gap } }
        InputField {
            id: field
            objectName: "InputField"
            anchors.bottom: parent.bottom
            width: parent.width - skip.width - Theme.gap
            height: Theme.buttonHeight
            rightPadding: Theme.tapSize
            placeholderId: "TypeYourAnswer"
            // Not on a loss of focus: a pause or the skip question would cost a half-typed word.
            onAccepted: view.HandleInputFieldEditEnded()
        }
        FeedbackMarks {
            anchors { right: field.right; rightMargin: 12; verticalCenter: field.verticalCenter }
            size: 120
        }
        TextButton {
            id: skip
            objectName: "SkipButton"
            anchors { right: parent.right; bottom: parent.bottom; bottomMargin: Theme.lip }
            width: 204
            height: field.height - Theme.lip
            textId: "Skip"
            onClicked: view.HandleSkipButtonClicked()
        }
    }
}
