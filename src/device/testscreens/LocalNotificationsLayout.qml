import QtQuick
import Zintari

LocalNotificationsView {
    id: view
    anchors.fill: parent

    PluginTestFrame {
        title: "Local notifications"
        firstCaption: "Schedule"
        secondCaption: "Delete channels"
        onFirstClicked: view.HandleScheduleNotifcationButtonClicked()
        onSecondClicked: view.HandleDeleteAllChannelsButtonClicked()

        PluginTestField { name: "Id" }
        PluginTestField { name: "Delay"; caption: "Delay (ms)"; text: "3000" }
        PluginTestField { name: "Title" }
        PluginTestField { name: "Body" }
        PluginTestField { name: "Sound"; caption: "Sound name" }
        PluginTestField { name: "ChannelTitle"; caption: "Channel" }
        PluginTestField { name: "ChannelDescription"; caption: "Channel description" }
        TickLine { objectName: "SoundToggle"; text: "Sound"; checked: true }
        TickLine { objectName: "VibrateToggle"; text: "Vibrate"; checked: true }
    }
}
