pragma ComponentBehavior: Bound
import QtQuick
import Zintari

// "AnswerPanel": a button for each letter, with the marks of an answer on it.
Row {
    id: row

    property bool hasMarks: true

    signal picked(int index)

    objectName: "AnswerPanel"
    spacing: Theme.gap

    Repeater {
        model: ["A", "B", "C"]

        CardButton {
            id: button

            required property int index
            required property string modelData

            objectName: "Button" + index
            width: (row.width - 2 * row.spacing) / 3
            height: row.height
            Accessible.name: modelData
            onClicked: row.picked(index)

            Title {
                objectName: "Text"
                anchors.centerIn: parent
                text: button.modelData
                size: Theme.largePieceSize
                color: Theme.ink
            }
            FeedbackMarks { x: parent.width - width + 6; y: -18; size: 120; visible: row.hasMarks }
        }
    }
}
