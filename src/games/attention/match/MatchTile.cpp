/*
 * Lights a tile in its normal colour, or pulses it to a brighter one and back.
 */
#include "games/attention/match/MatchTile.h"

namespace zintari {

namespace {

constexpr float PULSE_SECOND_HALF_DELAY = 1;

} // namespace

void MatchTile::TurnOn()
{
    SetColor(image(), _colorOn);
    image()->setVisible(true);
}

void MatchTile::Pulse(float duration)
{
    const auto updateColor = [image = image()](QColor color) { SetColor(image, color); };
    // The second half starts when the first has ended and then waits 1 second, so a duration of 1
    // takes 2 seconds in all.
    ColorTo(this, _colorOn, _colorBright, {duration / 2, Ease::InCubic}, updateColor).Then([=, this] {
        ColorTo(this, _colorBright, _colorOn, {duration / 2, Ease::InCubic, PULSE_SECOND_HALF_DELAY},
                updateColor);
    });
}

} // namespace zintari
