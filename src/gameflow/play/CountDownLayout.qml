import QtQuick
import Zintari

CountDownView {
    RoundedBox {
        objectName: "TimerPanel"
        anchors.centerIn: parent
        width: 600
        height: width
        radius: width / 2
        color: Theme.stagePanel

        RoundedBox {
            anchors { fill: parent; margins: Theme.margin }
            radius: width / 2
            color: Theme.card
            border { color: Theme.accent; width: 24 }
        }
        Title {
            objectName: "Text"
            anchors.centerIn: parent
            size: Theme.giantSize
            color: Theme.ink
        }
    }
}
