#pragma once

#include "engine/Element.h"

namespace zintari {

/// Shows the platform's passing notices for a few seconds each, over everything else but clear of every
/// control of the screen and its popups, so that none hides what the player is to tap. On a screen
/// without room for it, such as a game, a notice waits for one that has.
class NoticeBar : public Element
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Element::Element;

protected:
    void componentComplete() override;

private:
    void Enqueue(const QString& text);
    void ShowNext();
    /// Moves the notice to where it covers no control, as the screen below changes.
    void Place();
    void StartShowing();

    /// The notice on show comes first.
    QStringList _queue;
    bool _waitingForRoom = false;
};

} // namespace zintari
