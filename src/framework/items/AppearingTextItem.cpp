#include "framework/items/AppearingTextItem.h"

#include "framework/audio/AudioManager.h"

namespace zintari {

namespace {

QString Escaped(const QString& text)
{
    // Styled text would fold spaces together, and the line would shift as it appears.
    return text.toHtmlEscaped().replace(u' ', QLatin1String("&nbsp;"));
}

} // namespace

void AppearingTextItem::SetText(const QString& fullString, bool startRevealed)
{
    StopAnimation();
    _fullString = fullString;
    Display(startRevealed ? length() : 0);
}

void AppearingTextItem::RevealText(bool instant)
{
    SetText(_fullString, instant);
    if (!instant)
        StartRevealing(length());
}

void AppearingTextItem::HideText(bool instant)
{
    if (instant)
        SetText(_fullString, false);
    else
        StartHiding(length());
}

QString AppearingTextItem::markup() const
{
    return Escaped(text()) + "<font color=\"#00000000\">" +
           Escaped(_fullString.mid(_visibleCharactersAmount)) + "</font>";
}

void AppearingTextItem::HandleStep(int visibleCharacters)
{
    if (std::exchange(_flipFlop, !_flipFlop))
        PlaySound(AudioIDs::LETTER_IN);
    Display(visibleCharacters);
}

void AppearingTextItem::Display(int visibleCharacters)
{
    _visibleCharactersAmount = visibleCharacters;
    emit textChanged();
}

} // namespace zintari
