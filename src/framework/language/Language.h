#pragma once

#include <QHash>
#include <QString>

#include <span>

namespace zintari {

/// A dictionary of texts by id.
class Language
{
public:
    struct Entry
    {
        const char* id;
        const char* text;
    };

    virtual ~Language() = default;

    virtual void FillDictionary() { ClearDictionary(); }
    void ClearDictionary() { _languageDictionary.clear(); }
    /// Throws LookupError for an id that is not there.
    QString GetLanguageText(const QString& languageTextID) const;
    bool HasLanguageTextID(const QString& languageTextID) const
    {
        return _languageDictionary.contains(languageTextID);
    }
    QStringList textIDs() const { return _languageDictionary.keys(); }

protected:
    void Fill(std::span<const Entry> entries);

private:
    QHash<QString, QString> _languageDictionary;
};

class LanguageDutch final : public Language
{
public:
    void FillDictionary() override;
};

/// Only the five words of the dialog buttons; the app does not register it.
class LanguageEnglish final : public Language
{
public:
    void FillDictionary() override;
};

} // namespace zintari
