/*
 * Defines the refusals as constants that an operation throws by name, such as `throw
 * Refusals::BAD_TOKEN`. Api::Answer catches them by this type and RefusalReply writes what ToError
 * gives into the reply. Code that must undo something outside the transaction, such as a counted
 * registration, catches the refusal on its way and throws it again. The texts are Dutch and meant
 * for the player, so they say what he can do rather than what failed inside.
 */
#pragma once

#include "online/wire/Records.h"

namespace zintari::server {

/// Why an operation is not carried out. Operations throw it, which also undoes their transaction, and
/// Api turns it into the reply.
struct Refusal
{
    // One of the RedirectCode values, which travels with the texts to the app. It stands first
    // because the constants below are initialised by position.
    int code;
    // Not owned: throwing copies only the pointer, and the text is read after the operation's own
    // variables are gone. The string literals below last as long as the program; text from a local
    // QByteArray would not.
    const char* title;
    // Limits named in a message are plain text, like the 200 friends and the 500 scores a day
    // below. Changing such a limit where it is enforced means changing the sentence here too.
    const char* message;

    // The QStrings are made only when a reply is written, which lets the refusals themselves stay
    // compile-time constants. Error takes the code last, unlike Refusal.
    Error ToError() const { return {QString::fromUtf8(title), QString::fromUtf8(message), code}; }
};

/// Every refusal that the server can give.
namespace Refusals {

using RedirectCode::LOGIN_OPTIONS, RedirectCode::MAIN_MENU, RedirectCode::NOT_CRITICAL,
    RedirectCode::UPDATE_REQUIRED;

// clang-format off
inline constexpr Refusal
    MALFORMED{NOT_CRITICAL, "Ongeldig verzoek", "De server kon het verzoek niet lezen."},
    OVERSIZED{NOT_CRITICAL, "Invoer te lang", "De ingevoerde tekst is te lang."},
    SERVER_FAILURE{RedirectCode::ERROR_SCREEN, "Helaas", "Er is iets fout gegaan op de server."},
    DISK_FULL{NOT_CRITICAL, "Opslaan lukt niet", "De server kan nu niets opslaan. Probeer het later opnieuw."},
    APP_TOO_OLD{UPDATE_REQUIRED, "Update nodig", "Deze versie van de app is te oud. Werk de app bij."},
    BAD_TOKEN{LOGIN_OPTIONS, "Niet ingelogd", "Je bent niet meer ingelogd."},

    EMPTY_FIELD{NOT_CRITICAL, "Onvolledige invoer", "Niet alle velden zijn ingevuld."},
    EMAIL_INVALID{NOT_CRITICAL, "E-mailadres ongeldig", "Het ingevoerde e-mailadres is ongeldig."},
    EMAIL_TAKEN{NOT_CRITICAL, "E-mailadres in gebruik", "Er is al een account met dit e-mailadres."},
    USERNAME_TOO_SHORT{NOT_CRITICAL, "Gebruikersnaam te kort", "De ingevoerde gebruikersnaam is te kort."},
    USERNAME_TOO_LONG{NOT_CRITICAL, "Gebruikersnaam te lang", "De ingevoerde gebruikersnaam is te lang."},
    USERNAME_INVALID{NOT_CRITICAL, "Gebruikersnaam ongeldig", "De gebruikersnaam bevat ongeldige tekens."},
    USERNAME_TAKEN{NOT_CRITICAL, "Gebruikersnaam in gebruik", "Deze gebruikersnaam is al in gebruik."},
    PASSWORD_TOO_SHORT{NOT_CRITICAL, "Wachtwoord te kort", "Het ingevoerde wachtwoord is te kort."},
    SEX_INVALID{NOT_CRITICAL, "Ongeldige invoer", "Kies man of vrouw."},
    YEAR_OF_BIRTH_INVALID{NOT_CRITICAL, "Geboortejaar ongeldig",
                          "Vul je geboortejaar in als een jaartal van 1900 tot nu, bijvoorbeeld 1950."},

    WRONG_CREDENTIALS{NOT_CRITICAL, "Inloggen mislukt", "Het e-mailadres of het wachtwoord klopt niet."},
    SIGN_IN_EXPIRED{NOT_CRITICAL, "Inloggen mislukt", "Je bent niet meer ingelogd. Log opnieuw in."},
    TOO_MANY_ATTEMPTS{NOT_CRITICAL, "Te veel pogingen", "Wacht even en probeer het later opnieuw."},
    SOCIAL_SIGN_IN{NOT_CRITICAL, "Niet beschikbaar",
                   "Deze server kan Facebook- en Apple-accounts niet controleren. Log in met je e-mailadres."},
    NO_MAIL_PROGRAM{NOT_CRITICAL, "Niet beschikbaar",
                    "Deze server kan geen e-mail versturen, en dus ook geen nieuw wachtwoord."},

    UNKNOWN_PLAYER{NOT_CRITICAL, "Speler onbekend", "Deze speler is niet gevonden."},
    OWN_FRIEND{NOT_CRITICAL, "Toevoegen mislukt", "Je kunt jezelf niet als vriend toevoegen."},
    TOO_MANY_FRIENDS{NOT_CRITICAL, "Toevoegen mislukt",
                     "Je hebt al 200 vrienden, het hoogste aantal. Verwijder eerst een andere vriend."},
    NOT_A_FRIEND{NOT_CRITICAL, "Vergelijken mislukt", "Voeg deze speler eerst toe als vriend."},

    BAD_GAMETYPE{MAIN_MENU, "Spel onbekend", "De server kent dit spel niet."},
    BAD_SCORE{MAIN_MENU, "Score ongeldig", "Deze score kon niet worden opgeslagen."},
    TOO_MANY_SCORES{MAIN_MENU, "Score niet opgeslagen",
                    "Van dit spel zijn het afgelopen etmaal al 500 scores opgeslagen. Probeer het later opnieuw."};
// clang-format on

} // namespace Refusals

} // namespace zintari::server
