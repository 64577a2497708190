#pragma once

#include "engine/Element.h"

namespace zintari {

/// An item that follows the game timer from `Show` until `Hide`, or until its screen hides.
class TimerDisplay : public Element
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum class TimerType { ELAPSED, REMAINING };

    void Init(TimerType timerType);
    /// May be called again for every question.
    virtual void Show();
    void Hide() { Unsubscribe(); }
    virtual void ToggleDisplay(bool displayTime) { _displayTime = displayTime; }

protected:
    virtual void Display(float seconds) = 0;
    TimerType timerType() const { return _timerType; }

private:
    TimerType _timerType = TimerType::ELAPSED;
    bool _displayTime = true;
};

/// The time as minutes and seconds in its child "TimerText".
class TimerItem : public TimerDisplay
{
    Q_OBJECT
    QML_ELEMENT

public:
    void ToggleDisplay(bool displayTime) override;

protected:
    void Display(float seconds) override;
};

/// The time as the width of its child "Fill".
class TimeBarItem : public TimerDisplay
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void ToggleDisplay(bool displayTime) override;

protected:
    void Display(float seconds) override;

private:
    void SetFill(float share);
};

} // namespace zintari
