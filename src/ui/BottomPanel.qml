import QtQuick
import Zintari

// The place of a screen's closing buttons, near the thumb.
Item {
    objectName: "BottomPanel"
    anchors { bottom: parent.bottom; bottomMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
    width: Theme.contentWidth
    height: Theme.buttonHeight
}
