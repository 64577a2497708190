import QtQuick
import Zintari

GroceriesNameItem {
    GroceriesNameSlot { anchors.fill: parent }
}
