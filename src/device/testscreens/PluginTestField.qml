import QtQuick
import Zintari

// A caption and the field "<name>InputField".
Item {
    id: row

    required property string name
    property string caption: name
    property alias text: field.text

    width: Theme.contentWidth
    height: field.height

    Label {
        width: field.x - Theme.gap
        height: parent.height
        horizontalAlignment: Text.AlignLeft
        text: row.caption
    }
    InputField {
        id: field
        objectName: row.name + "InputField"
        x: 336
        width: parent.width - x
        Accessible.name: row.caption
    }
}
