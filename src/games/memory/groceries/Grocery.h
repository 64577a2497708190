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
    /// The fewest insertions, deletions and substitutions that turn the answer into one of its names.
    int DistanceTo(const QString& lowerCaseAnswer) const;

private:
    QString _imageID;
    QStringList _groceryNames;
};

} // namespace zintari
