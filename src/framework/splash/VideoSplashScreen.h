#pragma once

#include "framework/splash/Splash.h"

#include <QUrl>

#include <memory>

class QMediaPlayer;

namespace zintari {

/// Plays a video and shrinks it away. A video that fails or does not get going is given up on.
class VideoSplashScreen : public Splash
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source MEMBER _source)

public:
    VideoSplashScreen();
    ~VideoSplashScreen() override;

    void Start() override;

private:
    void PlayVideo();
    bool VideoIsOver() const;
    void ScaleOut();

    QUrl _source;
    /// Not a child: it must end before the item that it draws into.
    std::unique_ptr<QMediaPlayer> _videoPlayer;
    double _videoStartTime = 0;
};

} // namespace zintari
