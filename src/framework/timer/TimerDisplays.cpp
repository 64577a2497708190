/*
 * Feeds the game timer's elapsed or remaining time to an item, as text or as the width of a bar.
 * `Show` subscribes to the timer, and each change then reaches the subclass through `Display`,
 * unless the display is toggled off.
 */
#include "framework/timer/TimerDisplays.h"

#include "framework/timer/Timer.h"

namespace zintari {

void TimerDisplay::Init(TimerType timerType)
{
    _timerType = timerType;
    ToggleDisplay(true);
}

void TimerDisplay::Show()
{
    // Without this, a repeated `Show` would leave two subscriptions, each drawing every change.
    Unsubscribe();
    Subscribe(&Timer::Instance(), &Timer::OnTimerTimeChanged, [this] {
        const Timer& timer = Timer::Instance();
        if (_displayTime)
            Display(_timerType == TimerType::ELAPSED ? timer.elapsedTime() : timer.remainingTime());
    });
}

void TimerItem::ToggleDisplay(bool displayTime)
{
    TimerDisplay::ToggleDisplay(displayTime);
    if (!displayTime)
        SetText(Find("TimerText"), {});
}

void TimerItem::Display(float seconds)
{
    SetText(Find("TimerText"), FormatMinutesAndSeconds(seconds));
}

void TimeBarItem::Show()
{
    SetFill(timerType() == TimerType::ELAPSED ? 0 : 1);
    TimerDisplay::Show();
}

void TimeBarItem::ToggleDisplay(bool displayTime)
{
    TimerDisplay::ToggleDisplay(displayTime);
    Find("Fill")->setVisible(displayTime);
}

void TimeBarItem::Display(float seconds)
{
    const float limit = Timer::Instance().maxTimerDuration();
    // With 15 of 60 seconds the bar is a quarter full; without a limit it stays empty.
    SetFill(limit > 0 ? seconds / limit : 0);
}

void TimeBarItem::SetFill(float share)
{
    Find("Fill")->setWidth(share * width());
}

} // namespace zintari
