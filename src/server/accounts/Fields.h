#pragma once

#include "server/Clock.h"

#include <QString>

#include <optional>

namespace zintari::server {

/// The form in which addresses are compared: equal whatever blanks they begin or end with, whatever
/// their case, and however their accents were composed. Names have a key of their own (Names::Key).
QString MatchKey(const QString& text);

// Each of these returns the field's value, or refuses it when it is absent or breaks a rule. Names and
// addresses are trimmed first.
QString ValidUsername(const std::optional<QString>& field);
/// As the app's form checks it: enough to look up an account that already has the address.
QString ValidEmail(const std::optional<QString>& field);
/// For an address that an account is to get: a plain one as well.
QString ValidNewEmail(const std::optional<QString>& field);
QString ValidPassword(const std::optional<QString>& field, bool validateAsNew);
/// From 1900 up to the year of `now`.
int ValidYearOfBirth(int field, Time now);
QChar ValidSex(QChar field);

/// One "@" between a local part and a domain with a dot, without blanks, control characters or any of
/// `,;()<>[]\"`: an address that a mail program can only read as the one mailbox it names.
bool IsPlainAddress(const QString& address);

} // namespace zintari::server
