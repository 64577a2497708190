/*
 * Runs one delayed call per character, each scheduling the next, and a last one at the goal to
 * announce completion.
 */
#include "framework/items/CharacterAnimationItem.h"

namespace zintari {

namespace {

constexpr float CHARACTER_ANIMATION_DURATION = 0.02F;

} // namespace

void CharacterAnimationItem::Start(int visibleCharacters, int goal, bool revealing)
{
    StopAnimation();
    After(CHARACTER_ANIMATION_DURATION, [=, this] {
        if (visibleCharacters != goal) {
            const int next = visibleCharacters + (revealing ? 1 : -1);
            // Scheduled before the handler runs, so a handler that stops the animation also
            // cancels this next step.
            Start(next, goal, revealing);
            HandleStep(next);
        } else if (revealing) {
            emit OnRevealTextCompleted();
        } else {
            emit OnHideTextCompleted();
        }
    });
}

} // namespace zintari
