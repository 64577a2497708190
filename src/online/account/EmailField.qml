import QtQuick
import Zintari

InputField {
    objectName: "EmailField"
    placeholderId: "EmailPlaceholder"
    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
}
