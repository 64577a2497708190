import QtQuick
import Zintari

// The choice of man or woman on a UserInfoFormView.
Row {
    id: toggles

    required property var screen

    objectName: "ToggleButtonsPanel"
    spacing: Theme.gap

    component Choice: CardButton {
        id: choice

        property alias textId: caption.textId
        property bool checked

        width: (Theme.contentWidth - Theme.gap) / 2
        height: Theme.tapSize
        Accessible.role: Accessible.CheckBox
        Accessible.name: caption.text
        Accessible.checked: checked

        RoundedBox {
            id: box
            objectName: "Checkbox"
            x: 36
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: width
            radius: width / 2
            color: choice.checked ? Theme.right : Theme.card
            border { color: choice.checked ? Theme.right : Theme.inkSoft; width: 6 }

            Icon { objectName: "Checkmark"; anchors.centerIn: parent; name: "Tick"; size: 48; visible: choice.checked }
        }
        Label {
            id: caption
            objectName: "Text"
            anchors { left: box.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            size: Theme.buttonSize
            color: Theme.ink
        }
    }

    Choice {
        objectName: "GenderToggleButtonMale"
        textId: "OptionalInfoMale"
        onClicked: toggles.screen.HandleMaleToggleClicked()
    }
    Choice {
        objectName: "GenderToggleButtonFemale"
        textId: "OptionalInfoFemale"
        onClicked: toggles.screen.HandleFemaleToggleClicked()
    }
}
