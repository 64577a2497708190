#include "games/memory/groceries/Grocery.h"

#include "framework/language/LanguageManager.h"

#include <numeric>

namespace zintari {

namespace {

int EditDistance(const QString& from, const QString& to)
{
    // One row of the table at a time: the distances from what has been read to every start of `to`.
    QList<int> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const QChar letter : from) {
        int diagonal = row[0]++;
        for (qsizetype i = 1; i < row.size(); ++i) {
            const int substituted = diagonal + (letter == to[i - 1] ? 0 : 1);
            diagonal = row[i];
            row[i] = std::min({row[i] + 1, row[i - 1] + 1, substituted});
        }
    }
    return row.last();
}

// A short name lies few edits from many other words: two letters are two edits from "kaas", so the
// allowance grows with the name.
int AllowedDistance(const QString& name)
{
    if (name.size() < 4)
        return 0;
    return name.size() < 8 ? 1 : 2;
}

} // namespace

Grocery::Grocery(const QString& imageID) : _imageID(imageID), _groceryNames{ImageName(imageID).toLower()}
{
    const QString prefix = LanguageTextIDs::IMAGE_PREFIX + imageID + LanguageTextIDs::IMAGE_ALT_INFIX;
    for (int number = 1; LanguageManager::Instance().HasLanguageTextID(prefix + QString::number(number));
         ++number)
        _groceryNames.append(LanguageText(prefix + QString::number(number)).toLower());
}

Grocery::Match Grocery::MatchOf(const QString& lowerCaseAnswer) const
{
    Match match = Match::None;
    for (const QString& name : _groceryNames) {
        const int distance = EditDistance(lowerCaseAnswer, name);
        if (distance == 0)
            return Match::Exact;
        if (distance <= AllowedDistance(name))
            match = Match::Near;
    }
    return match;
}

} // namespace zintari
