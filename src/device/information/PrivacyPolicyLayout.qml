import QtQuick
import Zintari

PrivacyPolicyView {
    id: view

    HomeFrame {
        id: frame

        Title {
            id: header
            objectName: "HeaderText"
            width: parent.width
            height: Theme.stretch(frame.height, 156, 276)
            textId: "PrivacyPolicyTitle"
        }
        Paragraph {
            objectName: "MessageText"
            anchors { top: header.bottom; topMargin: 12; bottom: terms.top }
            width: parent.width
            textId: "PrivacyPolicyMessage"
        }
        TermsPanel {
            id: terms
            anchors { bottom: accept.top; bottomMargin: Theme.stretch(frame.height, 0, 72) }
            onPrivacyClicked: view.HandlePrivacyButtonClicked()
            onTermsClicked: view.HandleTermsButtonClicked()
        }
        TextButton {
            id: accept
            objectName: "AcceptButton"
            anchors.bottom: parent.bottom
            textId: "Accept"
            onClicked: view.HandleAcceptButtonClicked()
        }
    }
}
