import QtQuick
import Zintari

WordSearcherConnectorItem {
    WordSearcherBar { objectName: "ConnectorImage" }
}
