import QtMultimedia
import QtQuick
import Zintari

// The alternative to SplashLayout, for a build that opens on a video.
VideoSplashScreen {
    anchors.fill: parent

    AspectRatioFitter {
        objectName: "CanvasSafeArea"
        width: Theme.widestCanvas.width
        height: Theme.widestCanvas.height

        VideoOutput {
            objectName: "VideoRenderImage"
            anchors.fill: parent
        }
    }
}
