/*
 * Switches between registered languages and sends text lookups to the current one, whose
 * dictionary is the only one this manager keeps filled. At startup, Init reads the stored name,
 * languages are registered, and DetermineAndSetInitialLanguage picks one. Until then lookups
 * throw.
 */
#include "framework/language/LanguageManager.h"

#include "engine/Engine.h"
#include "engine/LookupError.h"

#include <QLocale>

namespace zintari {

namespace {

constexpr QLatin1String CURRENT_LANGUAGE_SAVE_ID{"CurrentLanguage"};

} // namespace

void LanguageManager::Init()
{
    _currentLanguageName = Prefs().GetString(CURRENT_LANGUAGE_SAVE_ID);
}

void LanguageManager::RegisterLanguage(const QString& languageName, std::unique_ptr<Language> language)
{
    if (!_languages.emplace(languageName, std::move(language)).second)
        throw LookupError("The language " + languageName + " is registered twice");
}

QStringList LanguageManager::languageNames() const
{
    QStringList names;
    for (const auto& [name, language] : _languages)
        names.append(name);
    return names;
}

void LanguageManager::SetCurrentLanguage(const QString& languageName, bool forceReset)
{
    if (languageName == _currentLanguageName && !forceReset)
        return;
    // Checked before anything changes, so an unknown name leaves the current language as it was.
    if (!HasLanguage(languageName))
        throw LookupError("There is no language " + languageName);

    if (_currentLanguage)
        _currentLanguage->ClearDictionary();
    _currentLanguageName = languageName;
    _currentLanguage = _languages.at(languageName).get();
    _currentLanguage->FillDictionary();
    Prefs().SetString(CURRENT_LANGUAGE_SAVE_ID, languageName);
    // Comes after the refill, so listeners that look up texts already get the new language.
    emit OnLanguageChanged();
}

void LanguageManager::DetermineAndSetInitialLanguage()
{
    // Qt gives the language's English name, such as "Dutch", which is the form used as a key here.
    const QString wanted = _currentLanguageName.isEmpty()
                               ? QLocale::languageToString(QLocale::system().language())
                               : _currentLanguageName;
    // Forced, because Init may already have set this same name without filling a dictionary, and
    // an unforced call would return early. With nothing registered the name is empty and the call
    // throws.
    SetCurrentLanguage(HasLanguage(wanted) ? wanted : languageNames().value(0), true);
}

QString LanguageManager::GetLanguageText(const QString& languageTextID) const
{
    if (!_currentLanguage)
        throw LookupError("The text \"" + languageTextID + "\" is asked for before a language is set");
    return _currentLanguage->GetLanguageText(languageTextID);
}

bool LanguageManager::HasLanguageTextID(const QString& languageTextID) const
{
    return _currentLanguage && _currentLanguage->HasLanguageTextID(languageTextID);
}

void InitLanguagesCommand::Execute()
{
    LanguageManager::Instance().RegisterLanguage(DUTCH, std::make_unique<LanguageDutch>());
}

QString LanguageText(const QString& languageTextID)
{
    return LanguageManager::Instance().GetLanguageText(languageTextID);
}

QString LanguageText(const QString& languageTextID, const QString& value)
{
    // Each {0} is replaced: "Level {0}" with "3" gives "Level 3".
    return LanguageText(languageTextID).replace(QLatin1String("{0}"), value);
}

QString ImageName(const QString& imageID)
{
    return LanguageText(LanguageTextIDs::IMAGE_PREFIX + imageID);
}

} // namespace zintari
