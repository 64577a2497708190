import QtQuick
import Zintari

EmailRegisterView {
    id: view

    FormFrame {
        screen: view
        headerName: "RegisterHeaderText"
        titleId: "YourInfo"
        emblem: Emblem { icon: "Profile" }

        InputField { objectName: "UsernameField"; placeholderId: "UsernamePlaceholder" }
        EmailField {}
        InputField { objectName: "PasswordField"; placeholderId: "PasswordPlaceholder"; password: true }
        InputField { objectName: "RepeatPasswordField"; placeholderId: "RepeatPasswordPlaceholder"; password: true }
        Column {
            TextButton {
                objectName: "RegisterButton"
                textId: "Register"
                onClicked: view.HandleSubmitButtonClicked()
            }
            TermsPanel {
                onPrivacyClicked: view.HandlePrivacyButtonClicked()
                onTermsClicked: view.HandleTermsButtonClicked()
            }
            Label {
                objectName: "LoginHeaderText"
                width: Theme.contentWidth
                height: Theme.stretch(view.height, 84, 156)
                bottomPadding: 18
                verticalAlignment: Text.AlignBottom
                textId: "ExistingAccount"
                bold: true
            }
            TextButton {
                objectName: "GoToLoginButton"
                textId: "GoToLogin"
                secondary: true
                onClicked: view.HandleLoginButtonClicked()
            }
        }
    }
}
