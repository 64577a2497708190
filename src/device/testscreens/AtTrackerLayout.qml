import QtQuick
import Zintari

AtTrackerView {
    id: view
    anchors.fill: parent

    PluginTestFrame {
        title: "Page tracking"
        firstCaption: "Track view"
        secondCaption: "Track click"
        onFirstClicked: view.HandleTrackViewButtonClicked()
        onSecondClicked: view.HandleTrackClickButtonClicked()

        PluginTestField { name: "Level2"; caption: "Level 2 (number)" }
        PluginTestField { name: "Chapter1"; caption: "Chapter 1" }
        PluginTestField { name: "Chapter2"; caption: "Chapter 2" }
        PluginTestField { name: "Chapter3"; caption: "Chapter 3" }
        PluginTestField { name: "Page" }
        PluginTestField { name: "Platform" }
        PluginTestField { name: "Broadcaster" }
        PluginTestField { name: "Program" }
        PluginTestField { name: "Level2Type"; caption: "Level 2 type" }
        PluginTestField { name: "EventType"; caption: "Event type" }
        PluginTestField { name: "MediaType"; caption: "Media type" }
    }
}
