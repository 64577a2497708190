import QtQuick
import Zintari

RateAppPopup {
    id: popup
    anchors.centerIn: parent
    width: frame.width
    height: frame.height

    PopupFrame {
        id: frame

        Emblem {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 192
            icon: "Star"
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
