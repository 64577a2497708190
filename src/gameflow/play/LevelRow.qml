import QtQuick
import Zintari

// The level, between "MinusButton" and "PlusButton" while it may be changed.
ValueRow {
    id: row

    required property SelectedGameView screen
    property bool adjustable: true

    labelId: "Level"
    // The round buttons, with their lip, as far from the top and the bottom as from the side.
    height: Theme.tapSize + Theme.lip + 28
    valueInset: Theme.tapSize + 12

    IconButton {
        objectName: "MinusButton"
        anchors { left: row.valuePanel.left; verticalCenter: parent.verticalCenter; verticalCenterOffset: -Theme.lip / 2 }
        visible: row.adjustable
        icon: "Minus"
        Accessible.name: "Niveau omlaag"
        onClicked: row.screen.HandleDifficultyDownButtonClicked()
    }
    IconButton {
        objectName: "PlusButton"
        anchors { right: row.valuePanel.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: -Theme.lip / 2 }
        visible: row.adjustable
        icon: "Plus"
        Accessible.name: "Niveau omhoog"
        onClicked: row.screen.HandleDifficultyUpButtonClicked()
    }
}
