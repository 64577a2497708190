/*
 * Keeps the full string and a count of visible characters, from which the markup is rebuilt on
 * each change. The base class paces the animation and calls back with a new count per step.
 * Setting the text stops a running animation and clears the mark, and revealing goes through the
 * same path.
 */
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
    _markedIndex.reset();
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
    // The animated hide counts down from the full length, whatever is showing at the time.
    if (instant)
        SetText(_fullString, false);
    else
        StartHiding(length());
}

void AppearingTextItem::MarkCharacter(qsizetype index)
{
    _markedIndex = index;
    emit textChanged();
}

QString AppearingTextItem::markup() const
{
    QString shown;
    for (qsizetype i = 0; i < _visibleCharactersAmount; ++i) {
        const QString character = Escaped(_fullString.at(i));
        // An unset mark equals no index. A mark on a hidden character shows once that character is
        // revealed.
        shown += i == _markedIndex
                     ? QStringLiteral("<font color=\"%1\">%2</font>").arg(_markColor.name(), character)
                     : character;
    }
    return shown + "<font color=\"#00000000\">" + Escaped(_fullString.mid(_visibleCharactersAmount)) +
           "</font>";
}

void AppearingTextItem::HandleStep(int visibleCharacters)
{
    // The flag holds its old value here, so the first step is silent, the second sounds, and so on
    // in alternation across runs.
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
