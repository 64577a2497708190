pragma ComponentBehavior: Bound
import QtQuick
import Zintari

MatchView {
    id: view

    GameFrame {
        id: frame
        onPauseClicked: view.HandlePauseButtonClicked()

        Item {
            id: center
            objectName: "CenterPanel"
            anchors.fill: parent

            Item {
                id: content

                // Between the two patterns and the answers, with the line in its middle.
                readonly property int divide: Theme.stretch(frame.height, 72, 216)
                readonly property int rowGap: 36
                readonly property int columnGap: 96
                readonly property int side: 2 * Math.floor(Math.min((center.height - divide - rowGap) / 6,
                                                                    (center.width - columnGap) / 4))

                objectName: "ContentPanel"
                anchors.centerIn: parent
                width: 2 * side + columnGap
                height: 3 * side + divide + rowGap

                Title {
                    objectName: "IndicatorText"
                    anchors.centerIn: sum
                    text: "+"
                    size: Theme.largePieceSize
                    color: Theme.accent
                }
                Row {
                    id: sum
                    objectName: "SumPanel"
                    spacing: content.columnGap

                    MatchGrid { width: content.side }
                    MatchGrid { width: content.side }
                }
                RoundedBox {
                    objectName: "SeparatorLine"
                    y: content.side + content.divide / 2
                    width: parent.width
                    height: 8
                    radius: 4
                    color: Theme.stageLine
                }
                Grid {
                    objectName: "AnswersPanel"
                    anchors.bottom: parent.bottom
                    columns: 2
                    columnSpacing: content.columnGap
                    rowSpacing: content.rowGap

                    Repeater {
                        model: 4
                        MatchGrid { width: content.side }
                    }
                }
            }
        }
        // Small, so that the chosen pattern can still be compared with the result.
        FeedbackMarks { size: Theme.stretch(frame.height, 132, 180) }
    }
}
