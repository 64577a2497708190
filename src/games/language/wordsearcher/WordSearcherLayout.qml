import QtQuick
import Zintari

WordSearcherView {
    id: view

    GameFrame {
        id: frame
        // On a tablet the grid needs all the height there is.
        instructionsHeight: Theme.stretch(height, 72, 192)
        onPauseClicked: view.HandlePauseButtonClicked()

        WordSearcherGrid {
            objectName: "CenterPanel"
            anchors.fill: parent

            WordSearcherDragArea {
                objectName: "OutOfGridArea"
                anchors { fill: parent; margins: -Theme.margin; topMargin: 0 }
            }
            Column {
                id: target
                objectName: "TargetWordPanel"
                y: Theme.stretch(frame.height, 0, 192)
                width: parent.width
                spacing: Theme.stretch(frame.height, 20, 48)

                Card {
                    id: card
                    objectName: "UpperPanel"
                    width: parent.width
                    height: Theme.stretch(frame.height, 108, 288)
                    color: Theme.language

                    Title {
                        objectName: "TargetWordText"
                        anchors.centerIn: parent
                        // Leaves room for the mark at either side, so that a long word stays centred.
                        width: parent.width - 2 * (marks.size + 48)
                        height: parent.height
                        size: Theme.stretch(frame.height, Theme.pieceSize, Theme.largePieceSize)
                        font.letterSpacing: 4
                    }
                }
                Item {
                    objectName: "LowerPanel"
                    width: parent.width
                    height: Theme.stretch(frame.height, 24, 36)

                    TimeBar { height: parent.height }
                }
            }
            Item { objectName: "ConnectorsGridPanel"; anchors.fill: grid }
            Item {
                id: grid

                // At this spacing seven tiles in a row are just large enough to tap.
                readonly property int spacing: 10

                objectName: "GridPanel"
                anchors { bottom: parent.bottom; bottomMargin: Theme.stretch(frame.height, -24, 168) }
                width: Theme.contentWidth
                height: width
            }
        }
        // On the card, beside the word, where it covers neither the word nor the time bar.
        FeedbackMarks {
            id: marks
            anchors { right: parent.right; rightMargin: 12 }
            y: target.y + (card.height - height) / 2
            size: Math.min(156, card.height - 12)
        }
    }
}
