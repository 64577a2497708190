import QtQuick
import Zintari

// The layout of a form or a short menu: a header in line with the back button, and what is put in as a column.
// The emblem stands over the column, or in the corner where there is no room for that.
Item {
    id: frame

    default property alias content: column.data
    required property var screen
    property alias emblem: emblemSlot.data
    // For a screen that has one more named level under "CenterPanel".
    property alias panelName: panel.objectName
    property alias headerName: header.objectName
    property alias titleId: header.textId
    property alias hasBackButton: bar.hasBackButton

    readonly property real spare: height - bar.height - column.height - Theme.margin
    readonly property bool roomy: spare >= 240

    anchors.fill: parent

    TopBar { id: bar; onBackClicked: frame.screen.GoBack() }
    Item {
        objectName: "CenterPanel"
        anchors.fill: parent

        Item {
            id: panel
            anchors.fill: parent

            Title {
                id: header
                objectName: "HeaderText"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Theme.contentWidth - 2 * (Theme.tapSize + Theme.gap)
                height: bar.height
            }
            Item {
                id: emblemSlot
                x: frame.roomy ? (frame.width - width) / 2 : frame.width - Theme.margin - width
                y: frame.roomy ? (bar.height + column.y - height - Theme.gap) / 2 : Theme.gap
                width: frame.roomy ? Math.min(288, Math.floor((column.y - bar.height - 72) / 4) * 4) : Theme.tapSize
                height: width
            }
            // High on the screen, so that a keyboard covers as little of it as can be.
            Column {
                id: column
                x: Theme.margin
                y: bar.height + (frame.roomy ? Math.min(frame.spare, 432) : 0)
                width: Theme.contentWidth
                spacing: Theme.stretch(frame.height, Theme.gap, 36)
            }
        }
    }
}
