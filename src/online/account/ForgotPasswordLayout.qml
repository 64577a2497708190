import QtQuick
import Zintari

ForgotPasswordView {
    id: view

    FormFrame {
        screen: view
        titleId: "ResetPassword"
        emblem: Emblem { icon: "Lock" }

        EmailField {}
        TextButton { objectName: "SubmitButton"; textId: "SendRecovery"; onClicked: view.HandleSubmitButtonClicked() }
    }
}
