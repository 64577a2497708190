import QtQuick
import Zintari

// The screens on which the logo stays in one place as they follow each other: "LogoItem", and under
// it "CenterPanel" with whatever is put in.
Item {
    id: frame

    default property alias content: panel.data

    anchors.fill: parent

    Logo {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.stretch(frame.height, 48, 264)
        height: Theme.stretch(frame.height, 360, 720)
    }
    Item {
        id: panel
        objectName: "CenterPanel"
        anchors { fill: parent; topMargin: logo.y + logo.height + Theme.gap; margins: Theme.margin }
    }
}
