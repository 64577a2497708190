import QtQuick
import Zintari

TileView {
    id: view

    GameFrame {
        id: frame
        onPauseClicked: view.HandlePauseButtonClicked()

        Item {
            objectName: "CenterPanel"
            anchors.fill: parent

            Label {
                id: counter
                objectName: "FeedbackText"
                anchors { bottom: grid.top; bottomMargin: 12 }
                width: parent.width
                height: Theme.stretch(frame.height, 120, 336)
                size: Theme.buttonSize
                bold: true
                color: Theme.accent
            }
            FitGrid {
                id: grid
                objectName: "GridPanel"
                anchors { bottom: parent.bottom; bottomMargin: Theme.stretch(frame.height, 0, 336) }
                width: parent.width
                height: Math.min(width, parent.height - counter.height - 12)
                columns: Math.round(Math.sqrt(count))
                spacing: 18
                // Each way as many whole units as the panel allows.
                rounding: FitGrid.WholeCells
                cellAspect: 0
            }
        }
        // In the counter's place, so that the mark hides none of the pattern.
        FeedbackMarks {
            anchors.horizontalCenter: parent.horizontalCenter
            y: counter.y + (counter.height - height) / 2
            size: Theme.stretch(frame.height, 120, 264)
        }
    }
}
