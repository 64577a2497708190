/*
 * Runs the count-down as a chain of delayed calls: a number shows itself, schedules its own
 * shrinking and tick, and then either the next number or the move to the game's screen.
 */
#include "gameflow/play/CountDownView.h"

#include "framework/Settings.h"
#include "framework/audio/AudioManager.h"
#include "framework/views/ViewsManager.h"
#include "gameflow/catalogue/GamesManager.h"

namespace zintari {

namespace {

constexpr int FIRST_NUMBER = 3;
constexpr float TIME_PER_NUMBER = 1;
constexpr float SCALE_DURATION = Settings::elementsAnimationDuration();
constexpr float TICK_DELAY = 0.05F * SCALE_DURATION;

} // namespace

void CountDownView::Show()
{
    View::Show();
    SetText(Find("TimerPanel/Text"), {});
    SetLocalScale(Find("TimerPanel"), 0);
    After(SCALE_DURATION, [this] { AnimateNextNumber(FIRST_NUMBER); });
}

void CountDownView::AnimateNextNumber(int count)
{
    const bool isLast = count == 1;
    QQuickItem* panel = Find("TimerPanel");
    SetText(Find("TimerPanel/Text"), QString::number(count));
    ShowElement(panel);
    // The delay makes the shrinking end just when the number's time is up and the next one
    // appears.
    ScaleTo(panel, 0, {SCALE_DURATION, Ease::InBack, TIME_PER_NUMBER - SCALE_DURATION});

    After(TICK_DELAY,
          [isLast] { PlaySound(isLast ? AudioIDs::COUNTDOWN_LAST_TICK : AudioIDs::COUNTDOWN_TICK); });
    if (isLast)
        After(TIME_PER_NUMBER, HandleOnEndOfCountDown);
    else
        After(TIME_PER_NUMBER, [this, count] { AnimateNextNumber(count - 1); });
}

void CountDownView::HandleOnEndOfCountDown()
{
    // The view name is the selected phase's id plus a suffix, so a phase needs a view of that
    // name.
    ViewsManager::Instance().ShowView(GamesManager::Instance().SelectedPhaseId() + GAME_VIEW_SUFFIX);
}

} // namespace zintari
