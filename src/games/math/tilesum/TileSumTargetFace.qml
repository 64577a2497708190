import QtQuick
import Zintari

CardBack {
    property alias text: value.text

    color: Theme.math

    Title {
        id: value
        objectName: "TargetValueText"
        anchors { fill: parent; margins: 36 }
        size: Theme.giantSize
    }
}
