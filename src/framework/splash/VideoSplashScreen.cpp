/*
 * Plays the video into an item of the scene and checks on it through a chain of zero-delay calls
 * on the real clock. Once the video has ended, failed or not got going, the item shrinks to
 * nothing and `OnFinished` is emitted. `Start` makes the first check itself, so the start time
 * must be set before it.
 */
#include "framework/splash/VideoSplashScreen.h"

#include "engine/Engine.h"
#include "framework/Settings.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace zintari {

namespace {

constexpr double VIDEO_START_WAIT_DURATION = 1.5;
constexpr QLatin1String VIDEO_RENDER_IMAGE{"CanvasSafeArea/VideoRenderImage"};

} // namespace

VideoSplashScreen::VideoSplashScreen() : _videoPlayer(std::make_unique<QMediaPlayer>()) {}

VideoSplashScreen::~VideoSplashScreen() = default;

void VideoSplashScreen::Start()
{
    _videoPlayer->setVideoOutput(Find(VIDEO_RENDER_IMAGE));
    if (Settings::audioEnabled() && !QMediaDevices::audioOutputs().isEmpty())
        _videoPlayer->setAudioOutput(new QAudioOutput(this));
    _videoPlayer->setSource(_source);
    _videoStartTime = Engine::Current().realTime();
    _videoPlayer->play();
    PlayVideo();
}

void VideoSplashScreen::PlayVideo()
{
    if (VideoIsOver())
        ScaleOut();
    else
        After(
            0, [this] { PlayVideo(); }, Clock::Real);
}

bool VideoSplashScreen::VideoIsOver() const
{
    const QMediaPlayer::MediaStatus status = _videoPlayer->mediaStatus();
    if (status == QMediaPlayer::EndOfMedia || _videoPlayer->error() != QMediaPlayer::NoError)
        return true;
    const bool playing = _videoPlayer->playbackState() == QMediaPlayer::PlayingState &&
                         _videoPlayer->hasVideo() && status != QMediaPlayer::StalledMedia;
    // The 1.5 seconds count from `Start`, not from the stall: a video that stalls after 1 second
    // gets another half second, one that stalls after 10 is over at the next check.
    return !playing && Engine::Current().realTime() - _videoStartTime > VIDEO_START_WAIT_DURATION;
}

void VideoSplashScreen::ScaleOut()
{
    ScaleTo(Find(VIDEO_RENDER_IMAGE), 0,
            {Settings::elementsAnimationDuration(), Ease::InBack, 0, Clock::Real})
        .Then([this] { emit OnFinished(); });
}

} // namespace zintari
