import QtQuick
import Zintari

// A link of the chain. It stands on the middle of its cell, and turns about its foot.
Rectangle {
    x: (parent.width - width) / 2
    y: parent.height / 2 - height
    width: 32
    transformOrigin: Item.Bottom
    antialiasing: true
    color: Theme.accent
}
