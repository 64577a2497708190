import QtQuick
import Zintari

// "ButtonsPanel" of a dialog that asks something: "CancelButton" and "ConfirmButton".
Row {
    id: row

    signal cancelClicked
    signal confirmClicked

    objectName: "ButtonsPanel"
    width: parent.width
    spacing: Theme.gap

    OutlinedButton {
        objectName: "CancelButton"
        width: (row.width - row.spacing) / 2
        onClicked: row.cancelClicked()
    }
    TextButton {
        objectName: "ConfirmButton"
        width: (row.width - row.spacing) / 2
        onClicked: row.confirmClicked()
    }
}
