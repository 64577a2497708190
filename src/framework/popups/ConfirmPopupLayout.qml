import QtQuick
import Zintari

ConfirmPopup {
    id: popup
    anchors.centerIn: parent
    width: frame.width
    height: frame.height

    PopupFrame {
        id: frame

        PopupMessage {}
        PopupChoice {
            onCancelClicked: popup.HandleCancelButtonClicked()
            onConfirmClicked: popup.HandleConfirmButtonClicked()
        }
    }
}
