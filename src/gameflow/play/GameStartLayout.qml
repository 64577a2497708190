import QtQuick
import Zintari

GameStartView {
    id: view

    SelectedGameTopBar { id: bar; screen: view }
    Item {
        objectName: "CenterPanel"
        anchors { fill: parent; margins: Theme.margin; topMargin: bar.height }

        Item {
            objectName: "ContentPanel"
            anchors.fill: parent

            Item {
                anchors { top: parent.top; bottom: controls.top; bottomMargin: Theme.gap }
                width: parent.width

                Column {
                    anchors.centerIn: parent
                    width: parent.width
                    spacing: 36

                    GameBadge {
                        objectName: "Badge"
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: Theme.stretch(view.height, 240, 456)
                    }
                    Title {
                        objectName: "HeaderText"
                        width: parent.width
                        wrapMode: Text.NoWrap
                    }
                    Paragraph {
                        objectName: "ExplanationText"
                        width: parent.width
                        size: Theme.buttonSize
                    }
                }
            }
            Column {
                id: controls
                anchors { bottom: parent.bottom; bottomMargin: Theme.stretch(view.height, 0, 96) }
                spacing: Theme.gap

                LevelRow { objectName: "GameStartItem_Level"; screen: view }
                ValueRow { objectName: "GameStartItem_Highscore"; labelId: "Highscore" }
                Item { width: 1; height: 12 }
                TextButton { objectName: "StartButton"; onClicked: view.HandleStartButtonClicked() }
            }
        }
    }
}
