import QtQuick
import Zintari

SignInWithAppleView {
    id: view
    anchors.fill: parent

    Title {
        width: parent.width
        height: Theme.topBarHeight
        text: "Sign in with Apple"
    }
    Paragraph {
        objectName: "ResultText"
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.topBarHeight; bottomMargin: Theme.buttonHeight + 2 * Theme.margin }
        wrapMode: Text.Wrap
    }
    BottomPanel {
        AppleButton { onClicked: view.HandleSignInWithAppleButtonClicked() }
    }
}
