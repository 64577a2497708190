#pragma once

#include "framework/splash/Splash.h"

namespace zintari {

/// One logo of the splash, with its times in seconds.
class SplashLogo : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float fadeInDuration MEMBER fadeInDuration)
    Q_PROPERTY(float stayDuration MEMBER stayDuration)
    Q_PROPERTY(float fadeOutDuration MEMBER fadeOutDuration)

public:
    float fadeInDuration = 0;
    float stayDuration = 0;
    float fadeOutDuration = 0;
};

/// Fades the logos under it in and out, one after another.
class SplashScreen : public Splash
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Start() override;

private:
    void ShowNextLogo();
    Tween& Fade(SplashLogo* logo, float from, float to, float duration, float delay);

    QList<SplashLogo*> _splashLogos;
};

} // namespace zintari
