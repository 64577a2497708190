import QtQuick
import Zintari

LoginOptionsView {
    id: view

    HomeFrame {
        Column {
            anchors.centerIn: parent
            spacing: 36

            TextButton {
                objectName: "EmailButton"
                textId: "LoginEmail"
                icon: "Mail"
                onClicked: view.HandlEmailButtonClicked()
            }
            TextButton {
                objectName: "GuestButton"
                textId: "LoginGuest"
                icon: "Play"
                secondary: true
                onClicked: view.HandleGuestButtonClicked()
            }
            LinkButton {
                objectName: "WhyButton"
                anchors.horizontalCenter: parent.horizontalCenter
                textId: "LoginWhy"
                onClicked: view.HandleWhyButtonClicked()
            }
        }
    }
}
