import QtQuick
import Zintari

// The look of a GameButton: a card with the game's badge and name, and the lock when it is locked.
Card {
    id: face

    required property GameButton button
    property alias textName: caption.objectName
    property alias iconPanelName: badge.objectName
    property string iconName: iconNames[button.gameId] ?? button.gameId + "Icon"
    property string trailingIcon: "Next"

    // Two icons go by older names.
    readonly property var iconNames: ({ LetterRain: "WirWarIcon", Anagrams: "AnagramIcon" })

    anchors.fill: parent
    color: button.tint
    sunken: button.pressed
    Accessible.role: Accessible.Button
    Accessible.name: button.title
    Accessible.description: button.unlocked ? "" : "Op slot"
    // Collapsed, covered, locked or on a screen that was left, it is not there for a screen reader either.
    Accessible.ignored: !face.button.enabled || !face.button.visible
    Accessible.onPressAction: face.button.Press()

    Binding { target: face.button; property: "normalColor"; value: Theme.card }
    Binding { target: face.button; property: "highlightedColor"; value: Qt.darker(Theme.card, 1.05) }
    Binding { target: face.button; property: "pressedColor"; value: Qt.darker(Theme.card, 1.18) }
    Binding { target: face.button; property: "disabledColor"; value: Theme.muted }

    GameBadge {
        id: badge
        objectName: "IconPanel"
        x: 18
        anchors.verticalCenter: parent.verticalCenter
        size: parent.height - 36
        gameId: face.button.gameId
        categoryId: face.button.categoryId
        iconName: face.iconName
    }
    Label {
        id: caption
        objectName: "Text"
        anchors { left: badge.right; leftMargin: 36; right: parent.right; rightMargin: face.button.unlocked ? 108 : 216 }
        height: parent.height
        horizontalAlignment: Text.AlignLeft
        text: face.button.title
        size: Theme.buttonSize
        bold: true
        color: Theme.ink
    }
    Icon {
        anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
        visible: face.button.unlocked
        name: face.trailingIcon
        size: 56
        color: Theme.inkSoft
    }
    LockBadge {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        locked: !face.button.unlocked
    }
}
