#pragma once

#include "engine/Element.h"

namespace zintari {

/// What the two appearing texts share: a reveal or a hide that takes one character per step.
class CharacterAnimationItem : public Element
{
    Q_OBJECT
    QML_ANONYMOUS

signals:
    // Each comes one step after the last character changed, and never for an instant change.
    void OnRevealTextCompleted();
    void OnHideTextCompleted();

protected:
    void StartRevealing(int characters) { Start(0, characters, true); }
    void StartHiding(int characters) { Start(characters, 0, false); }
    void StopAnimation() { CancelTimedCalls(); }

    /// One step: so many leading characters are now to be seen.
    virtual void HandleStep(int visibleCharacters) = 0;

private:
    void Start(int visibleCharacters, int goal, bool revealing);
};

} // namespace zintari
