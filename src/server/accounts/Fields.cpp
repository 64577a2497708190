/*
 * Turns the optional fields of a request into checked values, or throws the refusal that fits the
 * first rule broken. The Valid functions for text put an empty string in place of an absent field,
 * so that the FormRules check judges both alike, and add limits of their own after it. MatchKey
 * and IsPlainAddress refuse nothing and leave the decision to their caller.
 */
#include "server/accounts/Fields.h"

#include "online/wire/FormRules.h"
#include "server/Refusal.h"
#include "server/accounts/Names.h"

#include <algorithm>

namespace zintari::server {

namespace {

constexpr int MAX_EMAIL_LENGTH = 254;
constexpr int MAX_PASSWORD_LENGTH = 1024;

// Each fault needs a case here: one without would leave the switch, and the field would pass.
void RefuseFault(std::optional<FormRules::Fault> fault)
{
    if (!fault)
        return;
    switch (*fault) {
    case FormRules::Fault::EmptyField:
        throw Refusals::EMPTY_FIELD;
    case FormRules::Fault::EmailInvalid:
        throw Refusals::EMAIL_INVALID;
    case FormRules::Fault::PasswordTooShort:
        throw Refusals::PASSWORD_TOO_SHORT;
    case FormRules::Fault::UsernameTooShort:
        throw Refusals::USERNAME_TOO_SHORT;
    case FormRules::Fault::UsernameTooLong:
        throw Refusals::USERNAME_TOO_LONG;
    case FormRules::Fault::YearOfBirthInvalid:
        throw Refusals::YEAR_OF_BIRTH_INVALID;
    }
}

/// Invisible formatting counts too: with it one name could pass for another.
bool HasControlCharacter(const QString& text)
{
    // Whole code points are looked at, since half of a surrogate pair has a category of its own.
    return std::ranges::any_of(text.toUcs4(), [](char32_t character) {
        const QChar::Category category = QChar::category(character);
        return category == QChar::Other_Control || category == QChar::Other_Format ||
               category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
    });
}

} // namespace

QString MatchKey(const QString& text)
{
    // Composing comes last, on the folded text: "E" with a separate acute accent folds to "e" with
    // that accent, and then becomes the single "é".
    return text.trimmed().toCaseFolded().normalized(QString::NormalizationForm_C);
}

QString ValidUsername(const std::optional<QString>& field)
{
    QString username = field.value_or(QString()).trimmed();
    RefuseFault(FormRules::CheckUsername(username));
    if (HasControlCharacter(username) || Names::HasHiddenCharacters(username))
        throw Refusals::USERNAME_INVALID;
    return username;
}

QString ValidEmail(const std::optional<QString>& field)
{
    QString email = field.value_or(QString()).trimmed();
    RefuseFault(FormRules::CheckEmail(email));
    if (email.size() > MAX_EMAIL_LENGTH || HasControlCharacter(email))
        throw Refusals::EMAIL_INVALID;
    return email;
}

QString ValidNewEmail(const std::optional<QString>& field)
{
    QString email = ValidEmail(field);
    if (!IsPlainAddress(email))
        throw Refusals::EMAIL_INVALID;
    return email;
}

QString ValidPassword(const std::optional<QString>& field, bool validateAsNew)
{
    // Not trimmed, unlike names and addresses: blanks at the ends are part of the password.
    QString password = field.value_or(QString());
    RefuseFault(FormRules::CheckPassword(password, validateAsNew));
    if (password.size() > MAX_PASSWORD_LENGTH)
        throw Refusals::OVERSIZED;
    return password;
}

int ValidYearOfBirth(int field, Time now)
{
    // The year is that of the day in UTC, whatever the server's time zone.
    RefuseFault(FormRules::CheckYearOfBirth(
        field,
        static_cast<int>(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(now)).year())));
    return field;
}

QChar ValidSex(QChar field)
{
    if (field != u'm' && field != u'f')
        throw Refusals::SEX_INVALID;
    return field;
}

bool IsPlainAddress(const QString& address)
{
    const qsizetype at = address.indexOf(u'@');
    // Covers both no "@" (-1) and nothing before it (0).
    if (at <= 0 || address.indexOf(u'@', at + 1) >= 0)
        return false;
    const QStringView domain = QStringView(address).sliced(at + 1);
    const qsizetype dot = domain.indexOf(u'.');
    // In "b.nl" the first dot is at 1, which passes; ".nl" gives 0 and "nl" gives -1, which do
    // not.
    if (dot <= 0 || domain.endsWith(u'.'))
        return false;
    return !HasControlCharacter(address) && std::ranges::none_of(address, [](QChar character) {
        return character.isSpace() || QStringView(u",;()<>[]\\\"").contains(character);
    });
}

} // namespace zintari::server
