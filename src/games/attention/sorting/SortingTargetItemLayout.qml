import QtQuick
import Zintari

SortingTargetItem {
    SortingCard { anchors.fill: parent }
}
