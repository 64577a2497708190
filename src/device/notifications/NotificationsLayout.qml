pragma ComponentBehavior: Bound
import QtQuick
import Zintari

NotificationsView {
    id: view

    component Kind: TickButton {
        height: Theme.stretch(view.height, 180, 216)
    }
    component TimeField: InputField {
        id: field
        width: 216
        height: 156
        horizontalAlignment: TextInput.AlignHCenter
        maximumLength: 2
        inputMethodHints: Qt.ImhDigitsOnly
        color: Qt.alpha(Theme.timeInk, timePanel.textOpacity)
        font { pixelSize: Theme.largePieceSize; bold: true }
        // Two digits fill it, so typing has to replace them.
        onActiveFocusChanged: if (activeFocus) selectAll()

        TapArea {
            // The field under it is what a screen reader offers.
            Accessible.ignored: true
            onClicked: {
                field.forceActiveFocus()
                field.selectAll()
            }
        }
    }

    FormFrame {
        screen: view
        panelName: "ContentPanel"
        titleId: "NotificationsHeaderText"
        emblem: Emblem { icon: "Bell" }

        Kind {
            objectName: "RedactionalNotificationsToggleButton"
            textId: "RedactionalNotificationsButtonText"
            icon: "Mail"
            iconColor: Theme.language
            onClicked: view.HandleRedactionalNotificationsButtonClicked()
        }
        Kind {
            objectName: "GroceriesNotificationsToggleButton"
            textId: "GroceriesNotificationsButtonText"
            icon: "Clock"
            iconColor: Theme.memory
            onClicked: view.HandleGroceriesNotificationsButtonClicked()
        }
        Kind {
            objectName: "DailyNotificationsToggleButton"
            textId: "DailyNotificationsButtonText"
            icon: "Calendar"
            iconColor: Theme.attention
            onClicked: view.HandleDailyNotificationsButtonClicked()
        }
        Panel {
            id: timePanel

            property bool dimmed
            readonly property real textOpacity: dimmed ? 0.5 : 1

            objectName: "InputFieldsPanel"
            width: Theme.contentWidth
            height: 336

            Label {
                objectName: "InstructionText"
                y: 12
                width: parent.width
                height: 120
                textId: "NotificationsTimeText"
                bold: true
                opacity: timePanel.textOpacity
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }

                TimeField {
                    objectName: "HoursInput"
                    Accessible.name: "Uur"
                    onEditingFinished: view.HandleHoursInputFieldEditEnded()
                }
                Label {
                    objectName: "Text"
                    width: 72
                    height: 144
                    text: ":"
                    size: Theme.largePieceSize
                    bold: true
                    opacity: timePanel.textOpacity
                }
                TimeField {
                    objectName: "MinutesInput"
                    Accessible.name: "Minuten"
                    onEditingFinished: view.HandleMinutesInputFieldEditEnded()
                }
            }
        }
    }
}
