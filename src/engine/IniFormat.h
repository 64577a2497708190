#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace zintari {

/// The text of the preferences file: the INI dialect that QSettings reads and writes, for keys and
/// values that are strings. Keys outside the general section read as "Section/Key".
namespace IniFormat {

/// What could be read of a file, and how many of its lines could not.
struct Reading
{
    QMap<QString, QString> values;
    int unreadableLines = 0;
};

/// Reads line by line, so that a damaged line, or a last line that was cut short, loses only itself.
Reading Read(const QByteArray& text);

/// Every value, each line ended: those without a section under the general heading first, then each
/// section under its own.
QByteArray Write(const QMap<QString, QString>& values);

} // namespace IniFormat

} // namespace zintari
