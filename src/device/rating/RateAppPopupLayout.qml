import QtQuick
import Zintari

RateAppPopup {
    id: popup
    anchors.centerIn: parent
    width: frame.width
    height: frame.height

    PopupFrame {
        id: frame

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            Repeater {
                model: 5

                Icon { name: "Star"; size: 108; color: Theme.accent }
            }
        }
        PopupMessage {}
        Column {
            objectName: "ButtonsPanel"
            width: parent.width
            spacing: Theme.gap

            TickLine {
                objectName: "DontShowAgainToggle"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Niet meer vragen"
                ink: Theme.ink
            }
            PopupChoice {
                objectName: ""
                onCancelClicked: popup.HandleCancelButtonClicked()
                onConfirmClicked: popup.HandleConfirmButtonClicked()
            }
        }
    }
}
