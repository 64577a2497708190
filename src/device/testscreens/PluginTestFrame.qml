import QtQuick
import Zintari

// The layout of a plugin's test panel: a title, the scrolling "Content", and two buttons.
Item {
    id: frame

    default property alias content: list.content
    property alias title: header.text
    property alias firstCaption: first.text
    property alias secondCaption: second.text

    signal firstClicked
    signal secondClicked

    anchors.fill: parent

    Title {
        id: header
        width: parent.width
        height: Theme.topBarHeight
    }
    ScrollList {
        id: list
        anchors { top: header.bottom; bottom: buttons.top; bottomMargin: Theme.gap }
        width: parent.width
        panelName: "Content"
    }
    BottomPanel {
        id: buttons

        TextButton {
            id: first
            objectName: "FirstButton"
            width: (parent.width - Theme.gap) / 2
            onClicked: frame.firstClicked()
        }
        TextButton {
            id: second
            objectName: "SecondButton"
            anchors.right: parent.right
            width: first.width
            secondary: true
            onClicked: frame.secondClicked()
        }
    }
}
