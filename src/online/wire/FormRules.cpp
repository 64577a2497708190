/*
 * Checks one account field per call, keeps no state and returns the first fault found. The text
 * checks test for empty first, so an empty text is not reported as too short.
 */
#include "online/wire/FormRules.h"

namespace zintari::FormRules {

std::optional<Fault> CheckEmail(QStringView email)
{
    constexpr int MIN_EMAIL_LENGTH = 3;
    if (email.isEmpty())
        return Fault::EmptyField;
    // "a@b" passes and so does "@ab"; "a@" is too short.
    if (!email.contains(u'@') || email.size() < MIN_EMAIL_LENGTH)
        return Fault::EmailInvalid;
    return std::nullopt;
}

std::optional<Fault> CheckPassword(QStringView password, bool validateAsNew)
{
    if (password.isEmpty())
        return Fault::EmptyField;
    // Without validateAsNew a password of five units passes.
    if (validateAsNew && password.size() < MIN_PASSWORD_LENGTH)
        return Fault::PasswordTooShort;
    return std::nullopt;
}

std::optional<Fault> CheckUsername(QStringView username)
{
    if (username.isEmpty())
        return Fault::EmptyField;
    if (username.size() < MIN_USERNAME_LENGTH)
        return Fault::UsernameTooShort;
    if (username.size() > MAX_USERNAME_LENGTH)
        return Fault::UsernameTooLong;
    return std::nullopt;
}

// Both bounds are inclusive.
std::optional<Fault> CheckYearOfBirth(int yob, int currentYear)
{
    if (yob < MIN_YEAR_OF_BIRTH || yob > currentYear)
        return Fault::YearOfBirthInvalid;
    return std::nullopt;
}

} // namespace zintari::FormRules
