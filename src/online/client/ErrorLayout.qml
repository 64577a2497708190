import QtQuick
import Zintari

ErrorView {
    id: view

    OfflineOfferFrame {
        screen: view
        icon: "Warning"
        titleId: "ErrorRedirectTitle"
        explanationId: "ErrorRedirectMessage"

        TextButton {
            objectName: "RetryButton"
            textId: "Retry"
            icon: "Restart"
            onClicked: view.HandleRetryButtonClicked()
        }
        Label {
            objectName: "CooldownText"
            anchors { right: parent.right; rightMargin: Theme.gap }
            width: Theme.tapSize
            height: parent.height
            size: Theme.buttonSize
            color: Theme.ink
        }
    }
}
