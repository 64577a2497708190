/*
 * Shows its logos one after another, then reports that it is finished. ShowNextLogo takes one logo
 * off the list and is called again when that logo has faded out.
 */
#include "framework/splash/SplashScreen.h"

namespace zintari {

void SplashScreen::Start()
{
    _splashLogos = findChildren<SplashLogo*>();
    // Hides them all at first, so that later logos stay unseen until their turn.
    for (SplashLogo* logo : std::as_const(_splashLogos))
        logo->setOpacity(0);
    ShowNextLogo();
}

void SplashScreen::ShowNextLogo()
{
    if (_splashLogos.isEmpty()) {
        After(
            0, [this] { emit OnFinished(); }, Clock::Real);
        return;
    }
    SplashLogo* logo = _splashLogos.takeFirst();
    Fade(logo, 0, 1, logo->fadeInDuration, 0).Then([this, logo] {
        // The stay is the delay before this second fade.
        Fade(logo, 1, 0, logo->fadeOutDuration, logo->stayDuration).Then(this, &SplashScreen::ShowNextLogo);
    });
}

Tween& SplashScreen::Fade(SplashLogo* logo, float from, float to, float duration, float delay)
{
    return ValueTo(this, from, to, {duration, Ease::Linear, delay, Clock::Real},
                   [logo](float opacity) { logo->setOpacity(opacity); });
}

} // namespace zintari
