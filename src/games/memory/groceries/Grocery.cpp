#include "games/memory/groceries/Grocery.h"

#include "framework/language/LanguageManager.h"

#include <numeric>

namespace zintari {

namespace {

// A short name lies few edits from many other words: two letters are two edits from "kaas", so the
// allowance grows with the name.
int AllowedDistance(const QString& name)
{
    if (name.size() < 4)
        return 0;
    return name.size() < 8 ? 1 : 2;
}

} // namespace

int Grocery::EditDistance(const QString& from, const QString& to)
{
    // The table a row at a time: the distances from what has been read of `from` to every start of `to`.
    // A swap looks two rows back.
    QList<int> twoBack(to.size() + 1);
    QList<int> previous(to.size() + 1);
    QList<int> row(to.size() + 1);
    std::iota(previous.begin(), previous.end(), 0);
    for (qsizetype i = 1; i <= from.size(); ++i) {
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= to.size(); ++j) {
            row[j] = std::min(
                {previous[j] + 1, row[j - 1] + 1, previous[j - 1] + (from[i - 1] == to[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1])
                row[j] = std::min(row[j], twoBack[j - 2] + 1);
        }
        std::swap(twoBack, previous);
        std::swap(previous, row);
    }
    return previous.last();
}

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
