import QtQuick
import Zintari

// A small panel with "LabelText" over "ValuePanel/ValueText".
Panel {
    property alias labelId: label.textId

    width: 312
    height: Theme.buttonHeight

    Column {
        anchors.centerIn: parent
        width: parent.width - Theme.gap

        Label {
            id: label
            objectName: "LabelText"
            width: parent.width
            size: Theme.smallSize
            color: Theme.textSoft
        }
        Item {
            objectName: "ValuePanel"
            width: parent.width
            height: 72

            Title {
                objectName: "ValueText"
                anchors.fill: parent
                size: Theme.buttonSize
            }
        }
    }
}
