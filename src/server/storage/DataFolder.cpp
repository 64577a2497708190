#include "server/storage/DataFolder.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace zintari::server {

namespace {

[[noreturn]] void Fail(const QString& what, const QString& path, const std::string& reason)
{
    throw std::runtime_error(
        QString("%1 %2: %3").arg(what, path, QString::fromStdString(reason)).toStdString());
}

} // namespace

DataFolder::DataFolder(const QString& path) : _path(QDir(path).absolutePath())
{
    std::error_code error;
    std::filesystem::create_directories(_path.toStdString(), error);
    if (error)
        Fail("cannot write in", _path, error.message());

    // The system lets go of the lock when its holder ends, however it ends, so no lock is ever left
    // behind, and taking it writes nothing: a full disk does not stand in the way.
    _lock = open(qPrintable(_path + "/server.lock"), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_lock < 0)
        Fail("cannot write in", _path, std::strerror(errno));
    if (flock(_lock, LOCK_EX | LOCK_NB) == 0)
        return;
    const int reason = errno;
    close(_lock);
    if (reason == EWOULDBLOCK)
        throw std::runtime_error("another server is using " + _path.toStdString());
    Fail("cannot lock", _path, std::strerror(reason));
}

DataFolder::~DataFolder()
{
    close(_lock);
}

} // namespace zintari::server
