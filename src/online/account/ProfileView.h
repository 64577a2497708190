/*
 * Declares the form that, unlike its base, opens with the stored account filled in and stays open
 * after a save.
 */
#pragma once

#include "online/account/UserInfoFormView.h"

namespace zintari {

// Only a pointer is held here, so the full type is needed just in the source file.
class AvatarImage;

/// Where a signed-in player changes the account's details and its password.
class ProfileView : public UserInfoFormView
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Show() override;
    void Hide() override;
    void GoBack() override;
    void HandleSubmitButtonClicked() override;

protected:
    void Init() override;
    bool Validate(FormValidator& validator) const override;
    void HandleUserInfoUpdated() override;
    void TrackClick(const QString& page) const override;

private:
    // These pointers are null until Init has looked up the items; the other methods use them
    // without a check.
    QQuickItem* _usernameField = nullptr;
    QQuickItem* _emailField = nullptr;
    QQuickItem* _ageField = nullptr;
    QQuickItem* _passwordField = nullptr;
    QQuickItem* _repeatPasswordField = nullptr;
    AvatarImage* _avatarImage = nullptr;
};

} // namespace zintari
