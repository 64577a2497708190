#pragma once

#include "online/account/UserInfoFormView.h"

namespace zintari {

/// Asks a new account for the year of birth and the sex, by which results are compared.
class OptionalInfoView : public UserInfoFormView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void HandleSubmitButtonClicked() override;
    Q_INVOKABLE void HandleSkipButtonClicked();

protected:
    void Init() override;
    bool Validate(FormValidator& validator) const override;
    void HandleUserInfoUpdated() override { LeaveTo(MAIN_MENU_VIEW); }
    void TrackClick(const QString& page) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickItem* _ageField = nullptr;
};

} // namespace zintari
