/*
 * Turns the outcome of each form rule into true or false, and keeps the title and message for the
 * alert. Every rule ends in Pass or Fail, directly or through Judge, so the two stored texts
 * belong to the latest call. Forms chain rules with &&, which stops at the first failure and so
 * leaves that rule's texts for FormView::BeginSubmit.
 */
#include "online/account/FormValidator.h"

#include "engine/Engine.h"
#include "framework/language/LanguageManager.h"

namespace zintari {

using namespace LanguageTextIDs;
using FormRules::Fault;

bool FormValidator::ValidateEmail(const QString& email)
{
    return Judge(FormRules::CheckEmail(email));
}

bool FormValidator::ValidatePassword(const QString& password, bool validateAsNew)
{
    return Judge(FormRules::CheckPassword(password, validateAsNew));
}

bool FormValidator::ValidateUsername(const QString& username)
{
    // The server takes it without the blanks at its ends.
    return Judge(FormRules::CheckUsername(username.trimmed()));
}

bool FormValidator::ValidateRepeatPassword(const QString& password1, const QString& password2)
{
    // The comparison is exact, upper and lower case included. Two empty texts match, so this rule
    // alone does not demand a password.
    return password1 == password2
               ? Pass()
               : Fail(ERROR_PASSWORDS_MITCHMATCH_TITLE, ERROR_PASSWORDS_MITCHMATCH_MESSAGE);
}

bool FormValidator::ValidateYearOfBirth(const QString& yob)
{
    // Without this check an empty text would fail in toInt and be reported as an invalid year
    // instead of an empty field.
    if (yob.isEmpty())
        return Judge(Fault::EmptyField);
    bool isWholeNumber = false;
    // For a text such as "19x5" toInt returns 0 and clears the flag, so the flag decides and not
    // the number.
    const int year = yob.toInt(&isWholeNumber);
    return Judge(isWholeNumber ? FormRules::CheckYearOfBirth(year, Now().date().year())
                               : Fault::YearOfBirthInvalid);
}

bool FormValidator::ValidateSex(std::optional<QChar> sex)
{
    return sex ? Pass() : Judge(Fault::EmptyField);
}

bool FormValidator::Judge(std::optional<Fault> fault)
{
    if (!fault)
        return Pass();
    switch (*fault) {
    case Fault::EmailInvalid:
        return Fail(ERROR_EMAIL_INVALID_TITLE, ERROR_EMAIL_INVALID_MESSAGE);
    case Fault::PasswordTooShort:
        return Fail(ERROR_PASSWORD_TOO_SHORT_TITLE, ERROR_PASSWORD_TOO_SHORT_MESSAGE);
    case Fault::UsernameTooShort:
        return Fail(ERROR_USERNAME_TOO_SHORT_TITLE, ERROR_USERNAME_TOO_SHORT_MESSAGE);
    case Fault::UsernameTooLong:
        return Fail(ERROR_USERNAME_TOO_LONG_TITLE, ERROR_USERNAME_TOO_LONG_MESSAGE);
    case Fault::YearOfBirthInvalid:
        return Fail(ERROR_YEAR_OF_BIRTH_INVALID_TITLE, ERROR_YEAR_OF_BIRTH_INVALID_MESSAGE);
    case Fault::EmptyField:
        // An empty field shares the Fail below the switch, which also gives the method a result on
        // every path.
        break;
    }
    return Fail(ERROR_EMPTY_FIELDS_TITLE, ERROR_EMPTY_FIELS_MESSAGE);
}

bool FormValidator::Pass()
{
    _errorTitle.clear();
    _errorMessage.clear();
    return true;
}

bool FormValidator::Fail(const QString& titleId, const QString& messageId)
{
    _errorTitle = LanguageText(titleId);
    _errorMessage = LanguageText(messageId);
    return false;
}

} // namespace zintari
