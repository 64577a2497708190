import QtQuick
import Zintari

// "ContentPanel/MessageText" of a dialog.
Item {
    objectName: "ContentPanel"
    width: parent.width
    height: message.height

    Paragraph {
        id: message
        objectName: "MessageText"
        width: parent.width
        color: Theme.ink
        wrapMode: Text.Wrap
        maximumLineCount: 12
        elide: Text.ElideRight
        fontSizeMode: Text.FixedSize
    }
}
