import QtQuick
import Zintari

InputField {
    objectName: "AgeField"
    placeholderId: "OptionalInfoAgePlaceHolder"
    inputMethodHints: Qt.ImhDigitsOnly
}
