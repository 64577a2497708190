import QtQuick
import Zintari

LetterRainView {
    id: view

    GameFrame {
        id: frame
        onPauseClicked: view.HandlePauseButtonClicked()

        Item {
            objectName: "CenterPanel"
            anchors.fill: parent

            LetterRainWordItem {
                id: word
                objectName: "LetterRainWordItem"
                y: Theme.stretch(frame.height, 12, 288)
                width: parent.width
                height: boxes.height + Theme.gap + timeBar.height

                Item {
                    id: boxes
                    objectName: "Panel1"
                    width: parent.width
                    height: Theme.stretch(frame.height, 156, 204)

                    AppearingTextObjectsItem {
                        objectName: "Layout"
                        anchors.fill: parent

                        FitGrid {
                            anchors.fill: parent
                            columns: count
                            spacing: 8
                            cellAspect: count > 6 ? 0.72 : 0.9
                            gravity: 1

                            Repeater {
                                model: 10

                                LetterRainBox { objectName: "Box" }
                            }
                        }
                    }
                }
                Item {
                    objectName: "Panel2"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: timeBar.height

                    TimeBar { id: timeBar }
                }
                // Where the tiles were, which have all gone by then.
                Title {
                    objectName: "FeedbackText"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: marks.y + marks.height + Theme.margin - word.y
                    // Narrow enough to put even the shortest word on a line of its own.
                    width: 792
                    size: Theme.pieceSize
                    lineHeight: 1.2
                }
            }
            // The point from which the spots are measured; the lowest lies 618 units under it.
            Item {
                id: tiles
                objectName: "LetterItems"
                x: parent.width / 2 - 6
                y: parent.height - 710 - Theme.stretch(frame.height, 0, 216)

                Repeater {
                    model: 10

                    LetterItem {
                        id: tile
                        objectName: "LetterItem"
                        width: face.width
                        height: face.height

                        LetterRainTileFace { id: face }
                        TapArea {
                            objectName: "ClickArea"
                            Accessible.name: face.text
                            onClicked: tile.OnButtonClicked()
                        }
                    }
                }
            }
        }
        FeedbackMarks { id: marks; anchors.horizontalCenter: parent.horizontalCenter; y: tiles.y }
    }
}
