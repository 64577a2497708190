#pragma once

#include "framework/items/Button.h"

namespace zintari {

/// A button with one colour per state, to which its layout binds as many graphics as it likes.
/// Locked, it shows its disabled colour in every state but still reports clicks, so that its screen
/// can say why it is closed.
class MultiTargetButton : public Button
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor normalColor MEMBER _normalColor NOTIFY colorBlockChanged)
    Q_PROPERTY(QColor highlightedColor MEMBER _highlightedColor NOTIFY colorBlockChanged)
    Q_PROPERTY(QColor pressedColor MEMBER _pressedColor NOTIFY colorBlockChanged)
    Q_PROPERTY(QColor disabledColor MEMBER _disabledColor NOTIFY colorBlockChanged)
    /// The colour of the moment, which fades on the real clock.
    Q_PROPERTY(QColor tint READ tint NOTIFY tintChanged)
    Q_PROPERTY(bool unlocked READ unlocked WRITE setUnlocked NOTIFY unlockedChanged)

public:
    explicit MultiTargetButton(QQuickItem* parent = nullptr);

    QColor tint() const { return _tint; }
    bool unlocked() const { return _unlocked; }
    void setUnlocked(bool unlocked);

signals:
    void colorBlockChanged();
    void tintChanged();
    void unlockedChanged();

private:
    void DoStateTransition(bool instant);
    QColor StateColor() const;

    QColor _normalColor;
    QColor _highlightedColor;
    QColor _pressedColor;
    QColor _disabledColor;
    QColor _tint;
    bool _unlocked = true;
    /// Owns the fade, so that stopping a screen's tweens does not leave a button half-way.
    QObject _fader;
};

} // namespace zintari
