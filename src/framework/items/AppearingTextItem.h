#pragma once

#include "framework/items/CharacterAnimationItem.h"

#include <optional>

namespace zintari {

/// One line of text that appears and disappears as if typed. The hidden characters keep their room.
/// AppearingText.qml gives it its label.
class AppearingTextItem : public CharacterAnimationItem
{
    Q_OBJECT
    QML_ELEMENT
    /// The whole text as styled text, its hidden end transparent.
    Q_PROPERTY(QString markup READ markup NOTIFY textChanged)
    /// The characters that are to be seen.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QColor markColor MEMBER _markColor NOTIFY textChanged)

public:
    /// Empties the text.
    void Show() { SetText({}, false); }
    /// Stops the animation; the text stays.
    void Hide() { StopAnimation(); }
    void SetText(const QString& fullString, bool startRevealed);
    void RevealText(bool instant);
    void HideText(bool instant);
    /// Gives one character `markColor`, until the text is set again.
    void MarkCharacter(qsizetype index);

    QString markup() const;
    QString text() const { return _fullString.left(_visibleCharactersAmount); }

signals:
    void textChanged();

protected:
    void HandleStep(int visibleCharacters) override;

private:
    int length() const { return static_cast<int>(_fullString.size()); }
    void Display(int visibleCharacters);

    QString _fullString;
    int _visibleCharactersAmount = 0;
    std::optional<qsizetype> _markedIndex;
    QColor _markColor;
    bool _flipFlop = false;
};

} // namespace zintari
