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
    /// A checkmark on a button; what it shows is what the screen hands over.
    struct Switch
    {
        bool isOn() const;
        void setOn(bool on);

        QQuickItem* button = nullptr;
    };

    void Flip(Switch& toggle, const QString& buttonName, const QString& page);
    void UpdateInputFieldsState();
    /// Puts both fields right, and returns them as HH:MM.
    QString ValidateTime();
    void HandInPreferences();

    Switch _redactional;
    Switch _daily;
    Switch _groceries;
    QQuickItem* _inputFieldsPanel = nullptr;
    QQuickItem* _hoursInput = nullptr;
    QQuickItem* _minutesInput = nullptr;
};

} // namespace zintari
