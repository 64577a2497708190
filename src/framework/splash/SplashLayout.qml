import QtQuick
import Zintari

SplashScreen {
    anchors.fill: parent

    AspectRatioFitter {
        width: Theme.widestCanvas.width
        height: Theme.widestCanvas.height

        SplashLogo {
            anchors.fill: parent
            fadeInDuration: 0.4
            stayDuration: 0.9
            fadeOutDuration: 0.4

            Logo {
                anchors.centerIn: parent
                height: 720
            }
        }
    }
}
