import QtQuick
import Zintari

// The layout of an OfflineOfferView. What is put in it lies over the play-offline button.
Item {
    id: frame

    default property alias content: mainSlot.data
    required property var screen
    property alias icon: emblem.icon
    property alias titleId: header.textId
    property alias explanationId: explanation.textId

    anchors.fill: parent

    Item {
        objectName: "CenterPanel"
        anchors { fill: parent; margins: Theme.margin; bottomMargin: frame.height - bottomPanel.y }

        Column {
            anchors.centerIn: parent
            spacing: Theme.margin

            Emblem {
                id: emblem
                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.stretch(frame.height, 264, 408)
            }
            Title { id: header; objectName: "HeaderText"; width: Theme.contentWidth }
            Paragraph {
                id: explanation
                objectName: "ExplanationText"
                width: Theme.contentWidth
                size: Theme.buttonSize
            }
        }
    }
    BottomPanel {
        id: bottomPanel
        height: 2 * Theme.buttonHeight + 36

        Item {
            id: mainSlot
            width: parent.width
            height: Theme.buttonHeight
        }
        TextButton {
            objectName: "PlayOfflineButton"
            anchors.bottom: parent.bottom
            textId: "PlayOffline"
            icon: "Play"
            secondary: true
            onClicked: frame.screen.HandlePlayOfflineButtonClicked()
        }
    }
}
