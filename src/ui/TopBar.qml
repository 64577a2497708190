import QtQuick
import Zintari

// The bar at the top of a screen: "BackButton", "HeaderText", and at the right the buttons put in it.
Item {
    id: bar

    default property alias buttons: buttonRow.data
    property alias titleId: header.textId
    property alias hasBackButton: back.visible

    signal backClicked

    objectName: "TopBar"
    width: parent.width
    height: Theme.topBarHeight

    IconButton {
        id: back
        objectName: "BackButton"
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        icon: "Back"
        Accessible.name: Texts.get("Back")
        onClicked: bar.backClicked()
    }
    Title {
        id: header
        objectName: "HeaderText"
        anchors.centerIn: parent
        width: parent.width - 2 * (Theme.margin + Math.max(Theme.tapSize, buttonRow.width) + Theme.gap)
        height: Theme.tapSize
        visible: text !== ""
    }
    Row {
        id: buttonRow
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap
    }
}
