import QtQuick
import Zintari

NewFeaturesView {
    id: view

    Column {
        objectName: "CenterPanel"
        anchors { centerIn: parent; verticalCenterOffset: -96 }
        width: Theme.contentWidth
        spacing: Theme.gap

        Item {
            objectName: "HeaderPanel"
            width: parent.width
            height: 108

            Title { objectName: "HeaderText"; anchors.fill: parent; textId: "NewGamesTitle" }
        }
        Paragraph {
            objectName: "MessageText"
            width: parent.width
            bottomPadding: 36
            textId: "NewGamesMessage"
        }
    }
    BottomPanel {
        TextButton { objectName: "ContinueButton"; textId: "OK"; onClicked: view.HandleContinueButtonClicked() }
    }
}
