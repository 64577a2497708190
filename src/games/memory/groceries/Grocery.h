#pragma once

#include <QStringList>

namespace zintari {

/// One thing on the shopping list: its picture, and the names by which a player may recall it.
class Grocery
{
public:
    explicit Grocery(const QString& imageID);

    const QString& imageID() const { return _imageID; }
    /// In lower case, the displayed name first.
    const QStringList& groceryNames() const { return _groceryNames; }
    enum class Match { None, Near, Exact };
    /// Whether the answer is one of its names, or a few typing errors from one: up to one error in a
    /// name of four to seven letters, two in a longer one, none in a shorter one.
    Match MatchOf(const QString& lowerCaseAnswer) const;

    /// The fewest edits that turn one text into the other: a letter added, left out or changed, or two
    /// neighbouring letters swapped, each letter edited once at most.
    static int EditDistance(const QString& from, const QString& to);

private:
    QString _imageID;
    QStringList _groceryNames;
};

} // namespace zintari
