import QtQuick
import Zintari

EmailLoginView {
    id: view

    FormFrame {
        screen: view
        titleId: "LoginWith"
        emblem: Emblem { icon: "Mail" }

        EmailField {}
        InputField { objectName: "PasswordField"; placeholderId: "PasswordPlaceholder"; password: true }
        TextButton { objectName: "LoginButton"; textId: "Login"; onClicked: view.HandleSubmitButtonClicked() }
        LinkButton {
            objectName: "ForgotPasswordButton"
            anchors.horizontalCenter: parent.horizontalCenter
            textId: "ForgotPassword"
            onClicked: view.HandleForgotPasswordButtonClicked()
        }
    }
}
