import QtQuick
import Zintari

// An underlined caption "Text" that is a button.
MultiTargetButton {
    id: button

    property alias textId: caption.textId
    property alias textSize: caption.size

    width: caption.implicitWidth
    height: Theme.tapSize
    normalColor: Theme.accent
    highlightedColor: Qt.lighter(Theme.accent, 1.2)
    pressedColor: Theme.text
    disabledColor: Theme.muted
    Accessible.role: Accessible.Link
    Accessible.onPressAction: Press()
    Accessible.name: caption.text

    Label {
        id: caption
        objectName: "Text"
        anchors.centerIn: parent
        color: button.tint
        font.underline: true
    }
}
