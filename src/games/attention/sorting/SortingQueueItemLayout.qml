import QtQuick
import Zintari

SortingQueueItem {
    width: parent.width
    height: parent.height

    SortingCard { anchors.fill: parent }
}
