#pragma once

#include "server/Clock.h"

#include <QString>

#include <optional>

namespace zintari::server {

/// The form in which names and addresses are compared: equal whatever blanks they begin or end with,
/// whatever their case, and however their accents were composed.
QString MatchKey(const QString& text);

// Each of these returns the field's value, or refuses it when it is absent or breaks a rule. Names and
// addresses are trimmed first.
QString ValidUsername(const std::optional<QString>& field);
QString ValidEmail(const std::optional<QString>& field);
QString ValidPassword(const std::optional<QString>& field, bool validateAsNew);
/// From 1900 up to the year of `now`.
int ValidYearOfBirth(int field, Time now);
QChar ValidSex(QChar field);

} // namespace zintari::server
