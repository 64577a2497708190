import QtQuick
import Zintari

PathFinderView {
    id: view

    GameFrame {
        id: frame
        onPauseClicked: view.HandlePauseButtonClicked()

        Item {
            objectName: "CenterPanel"
            anchors.fill: parent

            DirectionsItem {
                id: card
                objectName: "DirectionsItem"
                anchors { centerIn: parent; verticalCenterOffset: -132 }
                width: Theme.stretch(frame.height, 600, 768)
                height: width

                DirectionSign { objectName: "FrontSide"; anchors.fill: parent }
                DirectionSign { objectName: "BackSide"; anchors.fill: parent }
            }
            Title {
                objectName: "DirectionText"
                anchors { top: card.bottom; topMargin: Theme.margin }
                width: parent.width
                size: Theme.largePieceSize
            }
            Item {
                objectName: "FieldPanel"
                anchors { top: parent.top; bottom: answers.top; bottomMargin: 36 }
                width: parent.width

                RoadMap {}
            }
            PathFinderAnswers {
                id: answers
                anchors { bottom: parent.bottom; bottomMargin: Theme.stretch(frame.height, 0, 144) }
                width: parent.width
                height: Theme.stretch(frame.height, 156, 264)
                onPicked: index => view.HandleButtonClicked(index)
            }
        }
    }
}
