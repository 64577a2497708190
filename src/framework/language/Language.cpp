/*
 * Fills a language's dictionary from a table and looks texts up in it. Fill clears first, so a
 * refill leaves no old ids, and a repeated id keeps its last text.
 */
#include "framework/language/Language.h"

#include "engine/LookupError.h"

namespace zintari {

QString Language::GetLanguageText(const QString& languageTextID) const
{
    // QHash would answer a missing id with an empty text.
    if (!HasLanguageTextID(languageTextID))
        throw LookupError("The dictionary has no text \"" + languageTextID + '"');
    return _languageDictionary.value(languageTextID);
}

void Language::Fill(std::span<const Entry> entries)
{
    ClearDictionary();
    for (const Entry& entry : entries)
        _languageDictionary.insert(entry.id, entry.text);
}

void LanguageEnglish::FillDictionary()
{
    static constexpr Entry TEXTS[] = {
        {"Yes", "Yes"}, {"No", "No"}, {"OK", "OK"}, {"Cancel", "Cancel"}, {"Close", "Close"}};
    Fill(TEXTS);
}

} // namespace zintari
