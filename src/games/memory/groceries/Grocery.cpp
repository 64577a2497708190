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

} // namespace

Grocery::Grocery(const QString& imageID) : _imageID(imageID), _groceryNames{ImageName(imageID).toLower()}
{
    const QString prefix = LanguageTextIDs::IMAGE_PREFIX + imageID + LanguageTextIDs::IMAGE_ALT_INFIX;
    for (int number = 1; LanguageManager::Instance().HasLanguageTextID(prefix + QString::number(number));
         ++number)
        _groceryNames.append(LanguageText(prefix + QString::number(number)).toLower());
}

int Grocery::DistanceTo(const QString& lowerCaseAnswer) const
{
    int distance = std::numeric_limits<int>::max();
    for (const QString& name : _groceryNames)
        distance = std::min(distance, EditDistance(lowerCaseAnswer, name));
    return distance;
}

} // namespace zintari
