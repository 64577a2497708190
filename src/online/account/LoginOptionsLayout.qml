import QtQuick
import Zintari

LoginOptionsView {
    id: view

    HomeFrame {
        Column {
            anchors.centerIn: parent
            spacing: Theme.stretch(view.height, 30, 42)

            TextButton {
                objectName: "EmailButton"
                textId: "LoginEmail"
                icon: "Mail"
                onClicked: view.HandlEmailButtonClicked()
            }
            TextButton {
                objectName: "FacebookButton"
                textId: "LoginFacebook"
                icon: "Friends"
                secondary: true
                onClicked: view.HandleFacebookButtonClicked()
            }
            AppleButton { onClicked: view.HandleAppleButtonClicked() }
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
