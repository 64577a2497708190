#pragma once

#include <QLockFile>
#include <QString>

namespace zintari::server {

/// The folder with the server's data, created when missing and held by one server at a time: a second
/// one would not see the first one's changes in its AgeRanking. Throws std::runtime_error.
class DataFolder
{
public:
    explicit DataFolder(const QString& path);

    QString databasePath() const { return _path + "/zintari.sqlite"; }

private:
    QString _path;
    QLockFile _lock;
};

} // namespace zintari::server
