#pragma once

#include "online/account/FormView.h"

#include <optional>

namespace zintari {

/// The base of the two forms that update the account. Both offer the choice of man or woman, in
/// which a tap on the one that is chosen clears it.
class UserInfoFormView : public FormView
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Show() override;
    Q_INVOKABLE void HandleMaleToggleClicked();
    Q_INVOKABLE void HandleFemaleToggleClicked();

protected:
    void Init() override;
    virtual void HandleUserInfoUpdated() = 0;
    /// Reports a click to the page tracker, under this form's chapters.
    virtual void TrackClick(const QString& page) const = 0;

    std::optional<QChar> sex() const { return _sex; }
    void setSex(std::optional<QChar> sex);

private:
    void ToggleSex(QChar sex);

    std::optional<QChar> _sex;
};

} // namespace zintari
