#include "server/storage/DataFolder.h"

#include <QDir>

#include <stdexcept>

namespace zintari::server {

DataFolder::DataFolder(const QString& path) : _path(QDir(path).absolutePath()), _lock(_path + "/server.lock")
{
    // Only the death of its owner makes the lock stale, never its age.
    _lock.setStaleLockTime(0);
    if (QDir().mkpath(_path) && _lock.tryLock())
        return;
    const bool taken = _lock.error() == QLockFile::LockFailedError;
    throw std::runtime_error((taken ? "another server is using " : "cannot write in ") + _path.toStdString());
}

} // namespace zintari::server
