import QtQuick
import Zintari

// Stands for the ranks that are left out.
Item {
    width: Theme.contentWidth - 2 * Theme.gap
    height: 36

    Row {
        anchors.centerIn: parent
        spacing: Theme.gap

        Repeater {
            model: 3

            RoundedBox { width: 12; height: 12; radius: 6; color: Theme.inkSoft }
        }
    }
}
