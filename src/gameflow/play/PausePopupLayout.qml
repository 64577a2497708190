import QtQuick
import Zintari

PausePopup {
    id: popup
    anchors.centerIn: parent
    width: frame.width
    height: frame.height

    PopupFrame {
        id: frame
        titleId: "Pause"

        Column {
            objectName: "ContentPanel"
            width: parent.width
            spacing: 36

            OutlinedButton {
                objectName: "MainMenuButton"
                width: parent.width
                textId: "MainMenu"
                icon: "Home"
                onClicked: popup.HandleMainMenuButtonClicked()
            }
            OutlinedButton {
                objectName: "InstructionsButton"
                width: parent.width
                textId: "Instructions"
                icon: "Question"
                onClicked: popup.HandleInstructionsButtonClicked()
            }
            OutlinedButton {
                objectName: "DifferentGameButton"
                width: parent.width
                textId: "DifferentGame"
                icon: "Games"
                onClicked: popup.HandleDifferentGameButtonClicked()
            }
            TextButton {
                objectName: "CloseButton"
                width: parent.width
                textId: "Back"
                icon: "Play"
                onClicked: popup.HandleCloseButtonClicked()
            }
        }
    }
}
