import QtQuick
import Zintari

// The example list during the recall, over the field and the skip button.
Item {
    id: still

    property alias known: list.known
    property string typed

    anchors.fill: parent

    GroceriesStill { id: list; height: field.y - 36; marked: true }
    InputField {
        id: field
        anchors.bottom: parent.bottom
        width: skip.x - Theme.gap
        enabled: false
        text: still.typed
        placeholderId: "TypeYourAnswer"
    }
    TextButton {
        id: skip
        anchors { right: parent.right; top: field.top }
        width: 204
        height: field.height - Theme.lip
        enabled: false
        textId: "Skip"
    }
}
