import QtQuick
import Zintari

AnagramsView {
    id: view

    GameFrame {
        id: frame
        onPauseClicked: view.HandlePauseButtonClicked()

        Item {
            objectName: "CenterPanel"
            anchors.fill: parent

            Card {
                id: wordBar
                objectName: "WordBar"
                y: Theme.stretch(frame.height, 12, 168)
                width: parent.width
                height: Theme.stretch(frame.height, 228, 336)
                color: Theme.language

                AnagramsWord { color: Theme.text }
            }
            FitGrid {
                objectName: "AnswersPanel"
                anchors { top: wordBar.bottom; topMargin: Theme.margin; bottom: parent.bottom }
                width: parent.width
                columns: 1
                spacing: Theme.stretch(frame.height, 30, 48)
                cellAspect: width / Theme.stretch(frame.height, 168, 228)
                gravity: 0.7
            }
        }
    }
}
