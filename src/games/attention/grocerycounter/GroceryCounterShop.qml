pragma ComponentBehavior: Bound
import QtQuick
import Zintari

// The light scene in which the cart stands: the products are drawn for cream. What is put in lies on a
// stage of 984 by 720 units that stands on the floor, and is cut off at the scene's edges.
Card {
    id: shop

    default property alias content: stage.data
    property real zoom: 1

    RoundedBox {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 96 * shop.zoom
        radius: shop.radius
        color: Theme.cardShade

        Rectangle { width: parent.width; height: shop.radius; color: parent.color }
        Rectangle { width: parent.width; height: 4; color: Theme.cardLine }
    }
    // An awning, where there is room for it above the flights.
    Item {
        width: parent.width
        visible: shop.height - stage.height * shop.zoom >= 144

        Row {
            Repeater {
                model: 11

                RoundedBox {
                    required property int index

                    width: shop.width / 11
                    height: 144
                    radius: width / 2
                    color: index % 2 ? Theme.cardLine : Theme.attention
                }
            }
        }
        RoundedBox { width: parent.width; height: 2 * shop.radius; radius: shop.radius; color: Theme.attention }
    }
    Item {
        anchors.fill: parent
        clip: true

        Item {
            id: stage
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: Theme.contentWidth
            height: 720
            scale: shop.zoom
            transformOrigin: Item.Bottom
        }
    }
}
