import QtQuick
import Zintari

GameEndView {
    id: view

    SelectedGameTopBar { id: bar; screen: view }
    Column {
        id: center
        objectName: "CenterPanel"
        anchors { top: bar.bottom; bottom: buttons.top; bottomMargin: 36; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
        // On a tablet's shape the balloon's room would squeeze the graph to a strip, so the rows close up.
        spacing: Theme.stretch(view.height, view.balloonDue ? 12 : 24, 36)

        Title {
            id: header
            objectName: "HeaderText"
            width: parent.width
            height: Theme.stretch(view.height, 84, 156)
            wrapMode: Text.NoWrap
        }
        Row {
            id: parts
            spacing: Theme.gap

            ValueTile { objectName: "GameEndItem_Correct"; labelId: "Correct"; height: total.height }
            ValueTile { objectName: "GameEndItem_Score"; labelId: "Score"; height: total.height }
            ValueTile { objectName: "GameEndItem_Bonus"; labelId: "Bonus"; height: total.height }
        }
        ValueRow {
            id: total
            objectName: "GameEndItem_Total"
            labelId: "Total"
            height: Theme.stretch(view.height, 132, 216)
            valueSize: Theme.largePieceSize
        }
        Paragraph {
            id: feedback
            objectName: "FeedbackText"
            width: parent.width
            height: Theme.roominess(view.height) < 0.2 ? 60 : 132
        }
        GraphPanel {
            width: parent.width
            height: center.height - header.height - parts.height - total.height - feedback.height - level.height - 5 * center.spacing - (room.visible ? room.height + center.spacing : 0)
        }
        // Where the balloon comes to rest, when it will: between the graph and the level row, pointing at
        // the plus button.
        Item {
            id: room
            width: parent.width
            height: Theme.tapSize
            visible: view.balloonDue
        }
        LevelRow { id: level; objectName: "GameEndItem_Level"; screen: view }
    }
    BottomPanel {
        id: buttons

        TextButton {
            objectName: "DifferentGameButton"
            width: (parent.width - Theme.gap) / 2
            textId: "DifferentGame"
            secondary: true
            onClicked: view.HandleDifferentGameButtonClicked()
        }
        TextButton {
            objectName: "RestartButton"
            anchors.right: parent.right
            width: (parent.width - Theme.gap) / 2
            textId: "Restart"
            onClicked: view.HandleRestartButtonClicked()
        }
        TextButton {
            objectName: "ContinueButton"
            textId: "Continue"
            onClicked: view.HandleContinueButtonClicked()
        }
    }

    Item {
        x: Theme.margin
        y: center.y + room.y
        width: Theme.contentWidth
        height: room.height

        CardButton {
            id: balloon
            objectName: "DifficultyUpBalloon"
            width: parent.width
            height: parent.height
            color: Theme.right
            // It comes in at the top of the room over it, which on a tall phone is still in view.
            opacity: Math.max(0, Math.min(1, 2 + y / 600))
            Accessible.name: hint.text
            onClicked: view.HandleBalloonClicked()

            Rectangle {
                x: parent.width - 78 - width / 2
                y: parent.height - 26
                width: 44
                height: 44
                rotation: 45
                antialiasing: true
                color: balloon.tint
            }
            Icon {
                x: 36
                anchors.verticalCenter: parent.verticalCenter
                name: "Star"
            }
            Label {
                id: hint
                objectName: "Text"
                anchors { fill: parent; leftMargin: 120; rightMargin: Theme.gap }
                textId: "DifficultyUpBalloonText"
                size: Theme.buttonSize
                bold: true
            }
        }
    }
}
