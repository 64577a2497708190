pragma ComponentBehavior: Bound
import QtQuick
import Zintari

SortingView {
    id: view

    queueItemDistance: Theme.stretch(height, 288, 456)
    queueItemScaleReduction: 0.8
    visibleQueueItemsAmount: 4

    // A tray that is as high as its targets need, above the button of its side.
    component Targets: Item {
        property alias name: grid.objectName

        anchors { top: parent.top; bottom: queue.bottom; bottomMargin: -Theme.gap }
        width: 264

        Panel {
            anchors.bottom: parent.bottom
            width: parent.width
            height: grid.count * (grid.width + grid.spacing) + grid.spacing
        }
        FitGrid { id: grid; anchors { fill: parent; margins: spacing } columns: 1; gravity: 1 }
    }

    GameFrame {
        id: frame
        onPauseClicked: view.HandlePauseButtonClicked()

        Item {
            objectName: "CenterPanel"
            anchors.fill: parent

            Targets { name: "TargetsPanelLeft" }
            Targets { name: "TargetsPanelRight"; anchors.right: parent.right }
            // The front place of the queue.
            Item {
                id: queue
                objectName: "QueuePanel"
                anchors {
                    horizontalCenter: parent.horizontalCenter
                    bottom: buttons.top
                    bottomMargin: Theme.stretch(frame.height, 60, 168)
                }
                width: Theme.stretch(frame.height, 300, 348)
                height: width
                z: 1
            }
            SelectionRing {
                anchors { fill: queue; margins: -18; bottomMargin: -18 - Theme.lip }
                z: 2
                radius: Theme.radius + 18
            }
            Item {
                id: buttons
                objectName: "ButtonsPanel"
                anchors.bottom: parent.bottom
                width: parent.width
                height: Theme.stretch(frame.height, 204, 336)

                SortingButton { toLeft: true; onClicked: view.HandleLeftButtonClicked() }
                SortingButton { onClicked: view.HandleRightButtonClicked() }
            }
        }
        // Above the front place, so that a symbol that went the wrong way can still be seen.
        FeedbackMarks { anchors.horizontalCenter: parent.horizontalCenter; y: queue.y - height - Theme.margin }
    }
}
