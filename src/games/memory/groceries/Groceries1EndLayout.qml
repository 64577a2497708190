import QtQuick
import Zintari

Groceries1EndView {
    id: view

    SelectedGameTopBar { id: bar; screen: view }
    Item {
        objectName: "CenterPanel"
        anchors { top: bar.bottom; bottom: buttons.top; bottomMargin: 36; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth

        Column {
            y: (level.y - height) / 2
            spacing: 36

            GameBadge {
                objectName: "Badge"
                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.stretch(view.height, 240, 456)
                gameId: "Groceries"
                categoryId: "Memory"
            }
            Title { objectName: "HeaderText"; width: Theme.contentWidth }
            Paragraph { objectName: "ExplanationText"; width: Theme.contentWidth; size: Theme.buttonSize }
        }
        LevelRow { id: level; objectName: "GameEndItem_Level"; anchors.bottom: parent.bottom; screen: view }
    }
    BottomPanel {
        id: buttons

        TextButton {
            objectName: "MainMenuButton"
            width: (parent.width - Theme.gap) / 2
            textId: "Menu"
            secondary: true
            onClicked: view.HandleMainMenuButtonClicked()
        }
        TextButton {
            objectName: "DifferentGameButton"
            anchors.right: parent.right
            width: (parent.width - Theme.gap) / 2
            textId: "DifferentGame"
            onClicked: view.HandleDifferentGameButtonClicked()
        }
        TextButton { objectName: "ContinueButton"; textId: "Continue"; onClicked: view.HandleContinueButtonClicked() }
    }
}
