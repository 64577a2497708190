import QtQuick
import Zintari

NativeSharingView {
    id: view
    anchors.fill: parent

    PluginTestFrame {
        title: "Sharing"
        firstCaption: "Share text"
        secondCaption: "Share picture"
        onFirstClicked: view.HandleShareTextButtonClicked()
        onSecondClicked: view.HandleShareImageButtonClicked()

        PluginTestField { name: "Title"; caption: "Chooser title" }
        PluginTestField { name: "Text" }
    }
}
