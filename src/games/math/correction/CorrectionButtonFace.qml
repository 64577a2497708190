import QtQuick
import Zintari

Card {
    id: face

    property alias textId: caption.textId
    property bool selected

    color: Theme.math

    Title {
        id: caption
        objectName: "Text"
        anchors.fill: parent
        size: Theme.largePieceSize
    }
    SelectionRing { objectName: "SelectionIndicator"; visible: face.selected }
}
