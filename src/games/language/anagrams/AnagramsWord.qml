import QtQuick
import Zintari

// A word or a scramble, spaced out so that its letters can be ticked off one by one.
AppearingText {
    objectName: "Text"
    anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; bottomMargin: Theme.lip }
    size: Theme.largePieceSize
    letterSpacing: 10
}
