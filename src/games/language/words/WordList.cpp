/*
 * Reads the words of one length from a text file in the Qt resources, one word per line.
 */
#include "games/language/words/WordList.h"

#include "engine/LookupError.h"

#include <QFile>

namespace zintari {

QStringList WordsOfLength(int letters)
{
    QFile list(QStringLiteral(":/words/%1.txt").arg(letters));
    if (!list.open(QIODevice::ReadOnly))
        throw LookupError("There is no word list " + list.fileName());
    // Skipping empty parts keeps a final line break from adding an empty word.
    return QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace zintari
