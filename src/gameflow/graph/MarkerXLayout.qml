import QtQuick
import Zintari

Rectangle {
    transformOrigin: Item.Top
    width: 4
    height: 20
    color: Theme.cardLine
}
