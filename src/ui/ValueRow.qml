import QtQuick
import Zintari

// A card with "LabelText" at the left and "ValuePanel/ValueText" at the right.
Card {
    id: row

    property alias labelId: label.textId
    property alias valueSize: value.size
    // Room at each side of the value, for buttons.
    property real valueInset: 0
    readonly property alias valuePanel: valuePanel

    width: Theme.contentWidth
    height: Theme.buttonHeight

    Label {
        id: label
        objectName: "LabelText"
        anchors { left: parent.left; leftMargin: 36; right: valuePanel.left; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignLeft
        color: Theme.ink
    }
    Item {
        id: valuePanel
        objectName: "ValuePanel"
        anchors { right: parent.right; rightMargin: 12 }
        // The same in every row, so that their values line up; between a level row's buttons it leaves
        // room for "Gevorderde", and at the left room for "Totaalscore".
        width: 680
        height: parent.height

        Label {
            id: value
            objectName: "ValueText"
            anchors { fill: parent; leftMargin: row.valueInset; rightMargin: row.valueInset }
            size: Theme.buttonSize
            bold: true
            color: Theme.ink
        }
    }
}
