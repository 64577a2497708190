#pragma once

#include <QStringView>

#include <optional>

/// The rules for account fields that the app's forms and the server both apply. Each answers the
/// fault it found, or nothing. Lengths count 16-bit units of the text as typed.
namespace zintari::FormRules {

inline constexpr int MIN_USERNAME_LENGTH = 3;
inline constexpr int MAX_USERNAME_LENGTH = 20;
inline constexpr int MIN_PASSWORD_LENGTH = 6;

enum class Fault { EmptyField, EmailInvalid, PasswordTooShort, UsernameTooShort, UsernameTooLong };

std::optional<Fault> CheckEmail(QStringView email);
std::optional<Fault> CheckPassword(QStringView password, bool validateAsNew);
std::optional<Fault> CheckUsername(QStringView username);

} // namespace zintari::FormRules
