#pragma once

#include "framework/Singleton.h"
#include "framework/language/Language.h"
#include "framework/language/LanguageTextIDs.h"

#include <map>
#include <memory>

namespace zintari {

/// Keeps the languages by name and answers text lookups from the current one.
class LanguageManager final : public Singleton<LanguageManager>
{
    Q_OBJECT

public:
    void Init() override;

    void RegisterLanguage(const QString& languageName, std::unique_ptr<Language> language);
    bool HasLanguage(const QString& languageName) const { return _languages.contains(languageName); }
    QStringList languageNames() const;

    void SetCurrentLanguage(const QString& languageName, bool forceReset);
    /// The stored language, else the device's, else the first that is registered.
    void DetermineAndSetInitialLanguage();
    QString currentLanguageName() const { return _currentLanguageName; }

    /// Throws LookupError for an id that is not there; there is no fallback text.
    QString GetLanguageText(const QString& languageTextID) const;
    bool HasLanguageTextID(const QString& languageTextID) const;

signals:
    void OnLanguageChanged();

private:
    std::map<QString, std::unique_ptr<Language>> _languages;
    QString _currentLanguageName;
    Language* _currentLanguage = nullptr;
};

struct InitLanguagesCommand
{
    static constexpr QLatin1String DUTCH{"Dutch"};
    static void Execute();
};

/// Short for the manager's `GetLanguageText`.
QString LanguageText(const QString& languageTextID);
/// The same, with `value` in place of the text's {0}.
QString LanguageText(const QString& languageTextID, const QString& value);
/// The name of the thing in a picture.
QString ImageName(const QString& imageID);

} // namespace zintari
