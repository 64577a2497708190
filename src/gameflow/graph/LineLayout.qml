import QtQuick
import Zintari

Rectangle {
    z: 1
    transformOrigin: Item.Bottom
    width: 8
    antialiasing: true
    color: Theme.stagePanel
}
