pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Zintari

// One line of typed text, with the label "Placeholder" while it is empty.
T.TextField {
    id: field

    property alias placeholderId: placeholder.textId
    property bool password

    width: Theme.contentWidth
    height: Theme.tapSize
    leftPadding: 36
    rightPadding: 36
    verticalAlignment: TextInput.AlignVCenter
    color: Theme.ink
    selectionColor: Theme.accent
    selectedTextColor: Theme.ink
    selectByMouse: true
    activeFocusOnTab: true
    echoMode: password ? TextInput.Password : TextInput.Normal
    passwordMaskDelay: 0
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
    font { family: Theme.fontFamily; pixelSize: Theme.buttonSize; hintingPreference: Font.PreferNoHinting; preferShaping: false }
    Accessible.name: placeholder.text

    cursorDelegate: Rectangle {
        width: 4
        color: Theme.ink
        visible: field.cursorVisible
    }
    background: RoundedBox {
        radius: Theme.radius
        color: Theme.card
        border { color: field.activeFocus ? Theme.accent : Theme.cardLine; width: field.activeFocus ? 8 : 4 }
    }

    Label {
        id: placeholder
        objectName: "Placeholder"
        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        visible: field.text === "" && field.preeditText === ""
        horizontalAlignment: field.horizontalAlignment
        color: Theme.inkSoft
    }
}
