import QtQuick
import Zintari

SignInWithAppleView {
    id: view
    anchors.fill: parent

    Backdrop {}
    Paragraph {
        objectName: "ResultText"
        anchors { fill: parent; margins: Theme.margin; bottomMargin: Theme.buttonHeight + 2 * Theme.margin }
        wrapMode: Text.Wrap
    }
    BottomPanel {
        AppleButton { onClicked: view.HandleSignInWithAppleButtonClicked() }
    }
}
