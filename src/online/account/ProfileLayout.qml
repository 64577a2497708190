import QtQuick
import Zintari

ProfileView {
    id: view

    FormFrame {
        screen: view
        titleId: "ProfileTitle"
        emblem: Item {
            objectName: "ProfilePicturePanel"
            anchors.fill: parent

            Avatar { width: parent.width }
        }

        InputField { objectName: "UsernameField"; placeholderId: "UsernamePlaceholder" }
        EmailField {}
        YearField {}
        SexToggles { screen: view }
        Column {
            objectName: "PasswordsPanel"
            spacing: Theme.stretch(view.height, Theme.gap, 36)

            Label {
                objectName: "PasswordsHeaderText"
                width: Theme.contentWidth
                height: Theme.stretch(view.height, 72, 108)
                verticalAlignment: Text.AlignBottom
                textId: "ChangePasswordTitle"
                bold: true
            }
            InputField { objectName: "PasswordField"; placeholderId: "PasswordPlaceholder"; password: true }
            InputField { objectName: "RepeatPasswordField"; placeholderId: "RepeatPasswordPlaceholder"; password: true }
        }
        TextButton { objectName: "SubmitButton"; textId: "SaveProfile"; onClicked: view.HandleSubmitButtonClicked() }
    }
}
