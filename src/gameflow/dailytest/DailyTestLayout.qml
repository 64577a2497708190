import QtQuick
import Zintari

DailyTestView {
    id: view

    DailyTestTopBar { id: bar; screen: view }
    Item {
        objectName: "CenterPanel"
        anchors { top: parent.top; bottom: closing.top; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth

        Item {
            objectName: "ContentPanel"
            anchors.fill: parent

            Title {
                objectName: "HeaderText"
                anchors.horizontalCenter: parent.horizontalCenter
                height: bar.height
                textId: "DailyTest"
            }
            ValueTile {
                id: level
                objectName: "GameStartItem_Level"
                y: bar.height + Theme.stretch(view.height, 0, 48)
                width: parent.width
                height: Theme.stretch(view.height, 144, 192)
                color: Theme.clear
                labelId: "Level"
            }
            Column {
                readonly property int rowHeight: Theme.stretch(view.height, 128, 228)

                objectName: "GamesPanel"
                anchors { top: level.bottom; topMargin: Theme.stretch(view.height, 12, 48) }
                spacing: Theme.stretch(view.height, Theme.gap, 36)
            }
        }
    }
    BottomPanel {
        id: closing
        height: Theme.buttonHeight + Theme.stretch(view.height, 168, 372)

        Paragraph {
            objectName: "ExplanationText"
            anchors { top: parent.top; bottom: button.top }
            width: parent.width
            textId: "DailyTestExplanation"
        }
        TextButton {
            id: button
            objectName: "ContinueButton"
            anchors.bottom: parent.bottom
            onClicked: view.HandleContinueButtonClicked()
        }
    }
}
