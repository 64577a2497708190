import QtQuick
import Zintari

Groceries1View {
    id: view

    GameFrame {
        topBarItems: TimerLabel {}
        onPauseClicked: view.HandlePauseButtonClicked()

        GroceriesBoard {
            anchors { fill: parent; bottomMargin: buttons.height + Theme.gap }

            GroceriesPreviewItem {
                objectName: "GroceriesPreviewItem"
                anchors.centerIn: parent
                width: Math.min(parent.height - Theme.lip, 648)
                height: width

                PictureCard { objectName: "FrontSide"; anchors.fill: parent; panelName: "TargetImagePanel" }
                PictureCard {
                    id: back
                    objectName: "BackSide"
                    anchors.fill: parent
                    panelName: "TargetImagePanel"

                    GroceriesCardBack { anchors.fill: parent; visible: !back.showsPicture }
                }
            }
        }
    }
    BottomPanel {
        id: buttons

        TextButton { objectName: "SkipButton"; textId: "Continue"; onClicked: view.HandleSkipButtonClicked() }
    }
}
