import QtQuick
import Zintari

// What stands in the window after the splash: the screens, and the layers over them.
Item {
    id: scene
    anchors.fill: parent

    Item {
        id: canvas
        objectName: "Canvas"
        transformOrigin: Item.TopLeft
        scale: scene.height / height
        width: scene.width / scale
        height: safeArea.referenceResolution.height

        CanvasSafeAreaFitter {
            id: safeArea
            objectName: "CanvasSafeArea"
            screenSize: Qt.size(scene.width, scene.height)
            widestReferenceResolution: Theme.widestCanvas
            narrowestReferenceResolution: Theme.narrowestCanvas
            x: Math.round((canvas.width - width) / 2)
            clip: true

            Item {
                objectName: "ViewsContainer"
                anchors.fill: parent
            }
        }

        LoadingOverlay {
            objectName: "LoadingOverlay"
            anchors.fill: parent

            Rectangle {
                objectName: "Overlay"
                anchors.fill: parent
                color: Theme.scrim
            }
            Icon {
                objectName: "Spinner"
                anchors.centerIn: parent
                name: "Spinner"
                size: 192
                color: Theme.accent
            }
        }

        Item {
            objectName: "PopupsUIRoot"
            anchors.fill: parent

            PopupOverlay {
                objectName: "Overlay"
                anchors.fill: parent
                visible: false

                Rectangle {
                    anchors.fill: parent
                    color: Theme.scrim
                }
            }
        }

        NoticeBar {
            objectName: "NoticeBar"
            // Its y is set from the code, clear of the controls under it.
            property int margin: Theme.margin
            property int clearance: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.contentWidth
            height: notice.implicitHeight + 2 * Theme.gap

            Card {
                anchors.fill: parent
                border { color: Theme.accent; width: 6 }
            }
            Label {
                id: notice
                objectName: "Text"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                color: Theme.ink
            }
        }
    }

    Item {
        objectName: "PoolingObjectsContainer"
        visible: false
    }
}
