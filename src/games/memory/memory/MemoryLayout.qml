import QtQuick
import Zintari

MemoryView {
    id: view

    GameFrame {
        id: frame
        onPauseClicked: view.HandlePauseButtonClicked()

        Item {
            objectName: "CenterPanel"
            anchors.fill: parent

            MemoryTargetItem {
                id: target
                objectName: "MemoryTargetItem"
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.stretch(frame.height, 0, 96)
                width: Theme.stretch(frame.height, 288, 552)
                height: width

                PictureCard { objectName: "FrontSide"; anchors.fill: parent; panelName: "TargetImagePanel" }
                CardBack {
                    objectName: "BackSide"
                    anchors.fill: parent
                    color: Theme.stagePanel

                    Icon { anchors.centerIn: parent; name: "Game_Memory"; size: parent.width / 2; color: Theme.stageLine }
                }
            }
            Item {
                id: name
                objectName: "TargetNamePanel"
                anchors { top: target.bottom; topMargin: Theme.lip }
                width: parent.width
                height: Theme.stretch(frame.height, 108, 156)

                Title { objectName: "TargetNameText"; anchors.fill: parent }
            }
            FitGrid {
                objectName: "AnswerItemsPanel"
                anchors { top: name.bottom; bottom: parent.bottom }
                width: parent.width
                columns: count > 9 && height < 1200 ? 4 : 3
            }
        }
    }
}
