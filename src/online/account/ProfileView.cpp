/*
 * Shows the stored account in a form and sends the edited values to UserManager as one update.
 * Show fills the fields, Validate compares them with what the account already has, and
 * HandleUserInfoUpdated confirms a successful save without leaving the screen. StoredUser is read
 * anew by Show and by Validate, so both work with the account as it is at that moment.
 */
#include "online/account/ProfileView.h"

#include "device/analytics/AnalyticsManager.h"
#include "framework/language/LanguageTextIDs.h"
#include "framework/views/ViewsManager.h"
#include "online/account/FormValidator.h"
#include "online/account/UserManager.h"
#include "online/social/AvatarImage.h"

namespace zintari {

namespace {

// Returns a copy. With no current user it is a default User, whose missing values show as empty
// fields.
User StoredUser()
{
    return UserManager::Instance().currentUser().value_or(User{});
}

} // namespace

void ProfileView::Init()
{
    UserInfoFormView::Init();
    // The order of these calls is the order in which Enter moves on, from the username to the
    // repeated password, where it submits.
    _usernameField = AddField("UsernameField");
    _emailField = AddField("EmailField");
    _ageField = AddField("AgeField");
    _passwordField = AddField("PasswordsPanel/PasswordField");
    _repeatPasswordField = AddField("PasswordsPanel/RepeatPasswordField");
    _avatarImage = Find<AvatarImage>("CenterPanel/ProfilePicturePanel/Avatar");
    AddElements({"ProfilePicturePanel", "PasswordsPanel/PasswordsHeaderText"});
}

void ProfileView::Show()
{
    // The base empties all fields and the choice of sex, so it has to run before the stored values
    // are filled in.
    UserInfoFormView::Show();
    const User user = StoredUser();
    SetText(_usernameField, user.username.value_or(QString()));
    SetText(_emailField, user.email.value_or(QString()));
    // A missing year becomes an empty text, which Validate can tell from a typed number.
    SetText(_ageField, user.yob ? QString::number(*user.yob) : QString());
    setSex(user.sex);
    _avatarImage->ShowUser(user);
}

void ProfileView::Hide()
{
    UserInfoFormView::Hide();
    _avatarImage->Clear();
}

void ProfileView::GoBack()
{
    ReportClick("BackButton");
    LeaveTo(SETTINGS_VIEW);
}

void ProfileView::HandleSubmitButtonClicked()
{
    ReportClick("SubmitButton");
    TrackClick("gegevens_bijwerken");
    if (!BeginSubmit())
        return;
    // Validate lets an empty year through only if the account has none, so nullopt takes nothing
    // away. Any other text has passed as a whole number, so toInt cannot fail on it.
    const QString year = TextOf(_ageField);
    UserManager::Instance().UpdateUserInfo({
        .username = TextOf(_usernameField),
        .email = TextOf(_emailField),
        .password = TextOf(_passwordField),
        .yob = year.isEmpty() ? std::nullopt : std::optional(year.toInt()),
        .sex = sex(),
    });
}

// What the account does not have yet may stay empty; what it has cannot be taken away.
bool ProfileView::Validate(FormValidator& validator) const
{
    // After a save this is the updated user, so a year that was just added can no longer be left
    // empty.
    const User stored = StoredUser();
    const QString year = TextOf(_ageField);
    const QString password = TextOf(_passwordField);
    const QString repeated = TextOf(_repeatPasswordField);
    // Text in just one of the two fields is enough to bring in the password rules, so a new
    // password without its repetition is turned down.
    const bool keepsPassword = password.isEmpty() && repeated.isEmpty();

    // The first broken rule ends the chain and supplies the alert. With 1985 stored, an emptied
    // year goes to ValidateYearOfBirth and fails as an empty field; with no year stored, it
    // passes.
    return validator.ValidateUsername(TextOf(_usernameField)) &&
           validator.ValidateEmail(TextOf(_emailField)) &&
           ((year.isEmpty() && !stored.yob) || validator.ValidateYearOfBirth(year)) &&
           (!stored.sex || validator.ValidateSex(sex())) &&
           (keepsPassword || (validator.ValidatePassword(password, true) &&
                              validator.ValidateRepeatPassword(password, repeated)));
}

void ProfileView::HandleUserInfoUpdated()
{
    // The new password is the account's now: a later save on this screen does not send it again.
    SetText(_passwordField, QString());
    SetText(_repeatPasswordField, QString());
    ViewsManager::Instance().ShowMessagePopup(LanguageTextIDs::USER_UPDATE_SUCCESS_POPUP_TITLE,
                                              LanguageTextIDs::USER_UPDATE_SUCCESS_POPUP_MESSAGE);
}

void ProfileView::TrackClick(const QString& page) const
{
    AnalyticsManager::Instance().TrackClick("Instellingen", "profiel", "", page);
}

} // namespace zintari
