import QtQuick
import Zintari

// Its caption "TextImage" is fixed wording, and so not in the dictionary.
TextButton {
    objectName: "AppleButton"
    icon: "Login"
    secondary: true
    Accessible.name: caption.text

    Label {
        id: caption
        objectName: "TextImage"
        anchors.fill: parent
        text: "Log in met Apple"
        size: Theme.buttonSize
        bold: true
        color: Theme.ink
    }
}
