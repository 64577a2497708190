import QtQuick
import Zintari

CardBack {
    id: back

    property alias number: label.text
    property bool selected

    Title {
        id: label
        objectName: "NumberText"
        anchors.centerIn: parent
        size: Theme.largePieceSize
    }
    SelectionRing { objectName: "SelectionIndicator"; visible: back.selected }
    Mark {
        objectName: "IncorrectIndicator"
        anchors.centerIn: parent
        visible: false
        correct: false
        size: Math.round(parent.width * 0.33) * 2
    }
}
