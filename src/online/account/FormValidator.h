#pragma once

#include "framework/Singleton.h"
#include "online/wire/FormRules.h"

namespace zintari {

/// The rules for the fields of the account forms. A rule that fails leaves the texts for the alert.
class FormValidator final : public Singleton<FormValidator>
{
public:
    bool ValidateEmail(const QString& email);
    bool ValidatePassword(const QString& password, bool validateAsNew);
    bool ValidateUsername(const QString& username);
    bool ValidateRepeatPassword(const QString& password1, const QString& password2);
    /// A whole number from 1900 up to the current year passes.
    bool ValidateYearOfBirth(const QString& yob);
    bool ValidateSex(std::optional<QChar> sex);

    /// Empty after a rule that passed.
    const QString& errorTitle() const { return _errorTitle; }
    const QString& errorMessage() const { return _errorMessage; }

private:
    bool Judge(std::optional<FormRules::Fault> fault);
    bool Pass();
    bool Fail(const QString& titleId, const QString& messageId);

    QString _errorTitle;
    QString _errorMessage;
};

} // namespace zintari
