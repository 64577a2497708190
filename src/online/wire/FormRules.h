#pragma once

#include <QStringView>

#include <optional>

/// The rules for account fields that the app's forms and the server both apply. Each answers the
/// fault it found, or nothing. Lengths count 16-bit units of the text as typed.
namespace zintari::FormRules {

inline constexpr int MIN_USERNAME_LENGTH = 3;
inline constexpr int MAX_USERNAME_LENGTH = 20;
inline constexpr int MIN_PASSWORD_LENGTH = 6;
inline constexpr int MIN_YEAR_OF_BIRTH = 1900;

enum class Fault {
    EmptyField,
    EmailInvalid,
    PasswordTooShort,
    UsernameTooShort,
    UsernameTooLong,
    YearOfBirthInvalid
};

std::optional<Fault> CheckEmail(QStringView email);
std::optional<Fault> CheckPassword(QStringView password, bool validateAsNew);
std::optional<Fault> CheckUsername(QStringView username);
/// A year from 1900 up to the current one: the age comparison puts the player among those born in
/// the same ten years.
std::optional<Fault> CheckYearOfBirth(int yob, int currentYear);

} // namespace zintari::FormRules
