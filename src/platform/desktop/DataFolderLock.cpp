/*
 * Tries once, on construction, to take an exclusive flock on a file in the data folder, and keeps
 * it until destruction. The lock lives with the open descriptor and the kernel drops it when the
 * process ends, so a lock file left on disk blocks nobody.
 */
#include "platform/desktop/DataFolderLock.h"

#include <QDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zintari {

DataFolderLock::DataFolderLock(const QString& dataDir)
{
    if (!QDir().mkpath(dataDir)) {
        _error = "Cannot make the data folder " + dataDir + '.';
        return;
    }
    // Not through a link, which could point anywhere.
    _descriptor = open(QFile::encodeName(dataDir + "/zintari.lock").constData(),
                       O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (_descriptor < 0) {
        _error = "Cannot open the lock in the data folder " + dataDir + ": " + std::strerror(errno) + '.';
        return;
    }
    // LOCK_NB makes a taken lock fail at once with EWOULDBLOCK instead of waiting for its holder.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) {
        _state = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) {
        _state = State::HeldByAnother;
        _error = "The app is open already with its data in " + dataDir +
                 ". Use that window, or start this one with another --data-dir.";
    } else {
        _error = "Cannot lock the data folder " + dataDir + ": " + std::strerror(errno) + '.';
    }
    close(_descriptor);
    // Keeps the destructor from closing the same number again, which may belong to another file by
    // then.
    _descriptor = -1;
}

DataFolderLock::~DataFolderLock()
{
    if (_descriptor >= 0)
        close(_descriptor);
}

} // namespace zintari
