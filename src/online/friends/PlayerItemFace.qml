import QtQuick
import Zintari

// The look of a PlayerItem: a card with "ProfilePanel/Avatar" and "NameText" at its head.
Card {
    id: face

    required property PlayerItem item
    property real headHeight: item.collapsedHeight

    anchors.fill: parent

    // The picture keeps its place and size while the row opens, even where the head gives way.
    Item {
        id: profile
        objectName: "ProfilePanel"
        x: 36
        width: Theme.tapSize
        height: face.item.collapsedHeight

        Avatar { anchors.centerIn: parent; width: Math.min(parent.width, parent.height - 48) }
    }
    Label {
        id: name
        objectName: "NameText"
        anchors { left: profile.right; leftMargin: 36; right: arrow.left; rightMargin: 12 }
        height: face.headHeight
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        size: Theme.buttonSize
        bold: true
        color: Theme.ink
    }
    Icon {
        id: arrow
        anchors { right: parent.right; rightMargin: 36; verticalCenter: name.verticalCenter }
        name: face.height > face.item.collapsedHeight ? "Up" : "Down"
        size: 56
        color: Theme.inkSoft
    }
    TapArea {
        Accessible.name: name.text
        onClicked: face.item.HandlePanelClicked()
    }
}
