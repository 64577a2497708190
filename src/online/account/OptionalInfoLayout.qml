import QtQuick
import Zintari

OptionalInfoView {
    id: view

    FormFrame {
        screen: view
        titleId: "OptionalInfoHeaderText"
        hasBackButton: false
        emblem: Emblem { icon: "Statistics" }

        Paragraph {
            objectName: "InfoText"
            width: parent.width
            bottomPadding: 12
            textId: "OptionalInfoInfoText"
        }
        YearField {}
        SexToggles { screen: view }
        Item { width: 1; height: 12 }
        TextButton { objectName: "SubmitButton"; textId: "SendRecovery"; onClicked: view.HandleSubmitButtonClicked() }
        LinkButton {
            objectName: "SkipButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.contentWidth / 2
            textId: "LoginPromptCancel"
            textSize: Theme.buttonSize
            onClicked: view.HandleSkipButtonClicked()
        }
    }
}
