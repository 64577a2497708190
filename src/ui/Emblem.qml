import QtQuick
import Zintari

// An icon on a disc that says at a glance what a screen is about.
RoundedBox {
    id: emblem

    property alias icon: icon.name

    objectName: "Emblem"
    width: parent.width
    height: width
    radius: width / 2
    color: Theme.stagePanel

    Icon {
        id: icon
        anchors.centerIn: parent
        size: Math.round(emblem.width * 0.28) * 2
        color: Theme.accent
    }
}
