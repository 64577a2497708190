import QtQuick
import Zintari

// What every game screen has: "TopBar", "InstructionsText", and under them the field for its pieces.
Item {
    id: frame

    default property alias content: field.data
    // More things for the right end of the top bar, such as a TimerLabel.
    property alias topBarItems: topBarEnd.data
    property alias instructionsHeight: instructions.height

    signal pauseClicked

    anchors.fill: parent

    Item {
        id: bar
        objectName: "TopBar"
        width: parent.width
        height: Theme.topBarHeight

        IconButton {
            objectName: "PauseButton"
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            icon: "Pause"
            Accessible.name: Texts.get("Pause")
            onClicked: frame.pauseClicked()
        }
        Title {
            objectName: "GameTitleText"
            anchors.centerIn: parent
            width: 624
            height: Theme.tapSize
            wrapMode: Text.NoWrap
        }
        Item {
            id: topBarEnd
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: 168
            height: Theme.tapSize

            Label {
                objectName: "ProgressText"
                anchors.fill: parent
                horizontalAlignment: Text.AlignRight
                size: Theme.buttonSize
                bold: true
                color: Theme.accent
            }
        }
    }
    Paragraph {
        id: instructions
        objectName: "InstructionsText"
        anchors { top: bar.bottom; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
        height: Theme.stretch(frame.height, 120, 192)
        size: Theme.buttonSize
    }
    Item {
        id: field
        anchors { fill: parent; margins: Theme.margin; topMargin: instructions.y + instructions.height + 12 }
    }
}
