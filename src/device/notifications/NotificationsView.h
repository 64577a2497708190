#pragma once

#include "framework/views/View.h"

namespace zintari {

/// The three kinds of notification and the time of the daily one. Changes apply when the screen hides.
class NotificationsView : public View
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;
    void GoBack() override;
    Q_INVOKABLE void HandleRedactionalNotificationsButtonClicked();
    Q_INVOKABLE void HandleDailyNotificationsButtonClicked();
    Q_INVOKABLE void HandleGroceriesNotificationsButtonClicked();
    Q_INVOKABLE void HandleHoursInputFieldEditEnded();
    Q_INVOKABLE void HandleMinutesInputFieldEditEnded();

protected:
    void Init() override;

private:
    /// Without permission a switch shows as off whatever is stored, which is not the player's choice.
    class Switch
    {
    public:
        void Present(bool stored, bool permitted);
        bool isOn() const;
        void setOn(bool on);
        /// What it shows if the player changed that, else what was stored.
        bool choice() const { return isOn() == _presented ? _stored : isOn(); }

        QQuickItem* button = nullptr;

    private:
        bool _stored = false;
        bool _presented = false;
    };

    void Flip(Switch& toggle, const QString& buttonName, const QString& page);
    void UpdateInputFieldsState();
    /// Puts both fields right, and returns them as HH:MM.
    QString ValidateTime();

    Switch _redactional;
    Switch _daily;
    Switch _groceries;
    QQuickItem* _inputFieldsPanel = nullptr;
    QQuickItem* _hoursInput = nullptr;
    QQuickItem* _minutesInput = nullptr;
};

} // namespace zintari
