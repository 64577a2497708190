#pragma once

#include <QString>

namespace zintari::server {

/// The folder with the server's data, created when missing and held by one server at a time: a second
/// one would not see the first one's changes in its AgeRanking. Throws std::runtime_error.
class DataFolder
{
public:
    explicit DataFolder(const QString& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    QString databasePath() const { return _path + "/zintari.sqlite"; }

private:
    QString _path;
    int _lock = -1;
};

} // namespace zintari::server
