/*
 * Runs two endless effects on the logo, a glow that fades in and out and a shine that sweeps
 * across the lettering. Each one restarts itself on completion with a shorter or longer pause than
 * its first delay.
 */
#include "framework/items/LogoItem.h"

namespace zintari {

namespace {

// Both cycles last 4 seconds: 2 of glow plus 2 of pause, and 1 of shine plus 3 of pause. The glow
// therefore keeps starting 1.5 seconds after the shine; changing one sum makes them drift apart.
constexpr float GLOW_ANIMATION_DURATION = 2;
constexpr float INITIAL_GLOW_ANIMATION_DELAY = 2.5F;
constexpr float GLOW_ANIMATION_DELAY = 2;
constexpr float SHINE_ANIMATION_DURATION = 1;
constexpr float INITIAL_SHINE_ANIMATION_DELAY = 1;
constexpr float SHINE_ANIMATION_DELAY = 3;

} // namespace

void LogoItem::Show(bool inPlace)
{
    if (inPlace) {
        StopTweens(this);
        SetLocalScale(this, 1);
    }
    StartGlowFadeIn(INITIAL_GLOW_ANIMATION_DELAY);
    StartShineMove(INITIAL_SHINE_ANIMATION_DELAY);
}

void LogoItem::StartGlowFadeIn(float delay)
{
    QQuickItem* glow = Find("ImageGlow");
    const auto fade = [glow](float opacity) { glow->setOpacity(opacity); };
    // Showing the logo again replaces the running cycle instead of adding a second one.
    StopTweens(glow);
    fade(0);
    ValueTo(glow, 0, 1, {GLOW_ANIMATION_DURATION / 2, Ease::OutQuad, delay}, fade).Then([=, this] {
        ValueTo(glow, 1, 0, {GLOW_ANIMATION_DURATION / 2, Ease::InQuad}, fade).Then([this] {
            StartGlowFadeIn(GLOW_ANIMATION_DELAY);
        });
    });
}

void LogoItem::StartShineMove(float delay)
{
    QQuickItem* owner = Find("ImageForeground2");
    StopTweens(owner);
    PlaceShines(0);
    ValueTo(owner, 0, 1, {SHINE_ANIMATION_DURATION, Ease::Linear, delay}, [this](float progress) {
        PlaceShines(progress);
    }).Then([this] { StartShineMove(SHINE_ANIMATION_DELAY); });
}

// From just left of the lettering to just right of it.
void LogoItem::PlaceShines(float progress) const
{
    // A shine 50 wide in a parent 300 wide goes from -50 through 125 to 300.
    for (QQuickItem* shine : FindAll({"ImageForeground2/ShineImage", "ImageForeground3/ShineImage"}))
        shine->setX(std::lerp(-shine->width(), shine->parentItem()->width(), progress));
}

} // namespace zintari
