import QtQuick
import Zintari

UpdateRequiredView {
    id: view

    OfflineOfferFrame {
        screen: view
        icon: "Download"
        titleId: "UpdateRequiredTitle"
        explanationId: "UpdateRequiredMessage"

        TextButton {
            objectName: "UpdateButton"
            textId: "Update"
            icon: "Download"
            onClicked: view.HandleUpdateButtonClicked()
        }
    }
}
