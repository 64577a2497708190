import QtQuick
import Zintari

AlertPopup {
    id: popup
    anchors.centerIn: parent
    width: frame.width
    height: frame.height

    PopupFrame {
        id: frame

        PopupMessage {}
        Item {
            objectName: "ButtonsPanel"
            width: parent.width
            height: Theme.buttonHeight

            TextButton {
                objectName: "CloseButton"
                width: parent.width
                onClicked: popup.HandleCloseButtonClicked()
            }
        }
    }
}
