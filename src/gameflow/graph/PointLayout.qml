import QtQuick
import Zintari

RoundedBox {
    z: 2
    width: 36
    height: 36
    radius: 18
    color: Theme.accent
    border { color: Theme.ink; width: 6 }
}
