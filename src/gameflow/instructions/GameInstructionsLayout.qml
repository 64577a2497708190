pragma ComponentBehavior: Bound
import QtQuick
import Zintari

GameInstructionsView {
    id: view

    TopBar { id: bar; titleId: "Instructions"; onBackClicked: view.GoBack() }
    Item {
        objectName: "CenterPanel"
        anchors { top: bar.bottom; bottom: buttons.top; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth

        Column {
            readonly property real room: parent.height

            anchors.centerIn: parent
            width: parent.width
            spacing: Theme.gap

            Item {
                objectName: "ScreenshotPanel"
                width: parent.width
                height: Math.min(width, parent.room - explanation.height - parent.spacing)
            }
            Paragraph {
                id: explanation
                objectName: "ExplanationText"
                width: parent.width
                height: Theme.stretch(view.height, 240, 480)
                size: Theme.buttonSize
            }
        }
    }
    BottomPanel {
        id: buttons

        IconButton {
            objectName: "PrevButton"
            width: 336
            height: parent.height
            radius: Theme.radius
            icon: "Back"
            color: Theme.card
            ink: Theme.ink
            Accessible.name: "Vorige"
            onClicked: view.HandleOnPrevButtonClicked()
        }
        Row {
            objectName: "PageDots"
            anchors.centerIn: parent
            spacing: Theme.gap

            Repeater {
                model: view.screenShotsAmountForGame

                RoundedBox {
                    required property int index

                    width: 36
                    height: 36
                    radius: 18
                    color: index + 1 === view.screenShotIndex ? Theme.text : Theme.clear
                    border { color: Theme.text; width: 4 }
                }
            }
        }
        IconButton {
            id: next
            objectName: "NextButton"
            anchors.right: parent.right
            width: 336
            height: parent.height
            radius: Theme.radius
            icon: "Next"
            color: Theme.accent
            ink: Theme.ink
            Accessible.name: "Volgende"
            onClicked: view.HandleOnNextButtonClicked()
        }
        TextButton {
            objectName: "StartButton"
            anchors.fill: next
            textId: "Start"
            // Greyed is not enough to tell that the game cannot start yet.
            icon: interactable ? "" : "Lock"
            Accessible.description: interactable ? "" : "Op slot"
            onClicked: view.HandleOnStartButtonClicked()
        }
        TextButton {
            objectName: "NewFeaturesButton"
            anchors.fill: next
            textId: "OK"
            onClicked: view.HandleNewFeaturesButtonClicked()
        }
    }
}
