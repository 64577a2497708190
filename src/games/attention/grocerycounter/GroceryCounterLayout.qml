pragma ComponentBehavior: Bound
import QtQuick
import Zintari

GroceryCounterView {
    id: view

    // Where the products lie, hidden behind the basket.
    readonly property point basket: Qt.point(0, -44)

    // In from the left and out to the right. A way in must be shorter than 18 world units, or a product
    // could be taken out before it has landed; a way out shorter than 35, or it would outlast the question.
    component WayIn: NamedPath {
        property var via
        points: [...via, Qt.point(-16, 116), view.basket]
    }
    component WayOut: NamedPath {
        property var via
        points: [view.basket, Qt.point(16, 116), ...via]
    }

    GameFrame {
        id: frame
        onPauseClicked: view.HandlePauseButtonClicked()

        Item {
            objectName: "CenterPanel"
            anchors { top: parent.top; bottom: bottom.top; bottomMargin: 36 }
            width: parent.width

            GroceryCounterShop {
                id: shop
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: Math.min(parent.height, 1152)
                zoom: 1 + 0.25 * Theme.roominess(frame.height)

                Item { objectName: "GroceriesHolder"; anchors.fill: parent }
                GroceryCart { objectName: "GroceryCartImage" }
                Title {
                    objectName: "FeedbackCounterText"
                    anchors { centerIn: parent; verticalCenterOffset: -view.basket.y }
                    size: Theme.hugeSize
                    color: Theme.ink
                }
                WayIn { objectName: "ProductAddedPath1"; via: [Qt.point(-620, 60), Qt.point(-380, 230), Qt.point(-130, 250)] }
                WayIn { objectName: "ProductAddedPath2"; via: [Qt.point(-620, 170), Qt.point(-370, 260), Qt.point(-130, 235)] }
                WayIn { objectName: "ProductAddedPath3"; via: [Qt.point(-620, 250), Qt.point(-360, 255), Qt.point(-120, 210)] }
                WayOut { objectName: "ProductRemovedPath1"; via: [Qt.point(140, 250), Qt.point(390, 210), Qt.point(620, -20)] }
                WayOut { objectName: "ProductRemovedPath2"; via: [Qt.point(130, 235), Qt.point(380, 250), Qt.point(620, 130)] }
                WayOut { objectName: "ProductRemovedPath3"; via: [Qt.point(120, 210), Qt.point(360, 255), Qt.point(620, 250)] }
            }
        }
        // In the air above the basket.
        FeedbackMarks {
            objectName: "FeedbackPanel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: shop.y + shop.height - 492 * shop.zoom - height
            size: Theme.stretch(frame.height, 192, 264)
        }
        Item {
            id: bottom
            objectName: "BottomPanel"
            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.stretch(frame.height, 324, 480)

            FitGrid {
                objectName: "InputPanel"
                anchors.fill: parent
                columns: 4
                cellAspect: (width - 3 * Theme.gap) / 4 / ((height - Theme.gap) / 2)

                Repeater {
                    model: 8
                    GroceryCounterAnswer {}
                }
            }
        }
    }
}
