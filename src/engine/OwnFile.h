#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace zintari::OwnFile {

/// Far more than the app ever writes to one of its files. A larger file is not the app's, and reading
/// it whole would hold the app up.
constexpr qint64 MAX_SIZE = 1024 * 1024;

/// What was found under a name in the data folder.
struct Reading
{
    /// Nothing of that name, nor a folder to hold it.
    bool absent = false;
    /// The whole text, when the name is a plain file of at most `MAX_SIZE` bytes; nothing for anything
    /// else there (a link, a pipe, a folder) or for a file that could not be read.
    std::optional<QByteArray> text;
};

/// Reads one of the app's files. A link, which could point anywhere, is not followed, and a pipe that
/// nobody writes is not waited on.
Reading Read(const QString& path);

/// Writes the file whole or not at all: made for its owner alone, with the new text on the disk, and
/// then renamed into place. The rename replaces whatever had the name, a link included, and follows no
/// link. False when the old file still stands.
bool Write(const QString& path, QByteArrayView bytes);

/// Removes what writes cut short by a kill left beside the file.
void RemoveLeftOvers(const QString& path);

} // namespace zintari::OwnFile
