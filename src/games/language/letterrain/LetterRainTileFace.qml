import QtQuick
import Zintari

Card {
    property alias text: letter.text

    width: 168
    height: 168
    color: Theme.language

    Title {
        id: letter
        objectName: "Text"
        anchors.centerIn: parent
        size: Theme.largePieceSize
    }
}
