import QtQuick
import Zintari

Item {
    id: face

    property alias textId: caption.textId
    property bool selected

    Card { objectName: "BackgroundImage"; anchors.fill: parent; color: Theme.math }
    Title {
        id: caption
        objectName: "Text"
        anchors.fill: parent
        size: Theme.largePieceSize
    }
    SelectionRing { objectName: "SelectionIndicator"; visible: face.selected }
}
