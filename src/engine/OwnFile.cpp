#include "engine/OwnFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zintari::OwnFile {

namespace {

/// A write makes a file of this name beside the one it replaces and renames it into place; a kill in
/// between leaves it behind. The Xs stand for letters and digits.
constexpr QLatin1String TEMPORARY_SUFFIX{".XXXXXX"};

/// Asks the system to put what it holds of a file, or of a folder's list of names, on the disk: a
/// rename alone survives a kill, but not a power cut.
bool SyncToDisk(const QString& path)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

bool WriteAll(int descriptor, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), size_t(bytes.size()));
        if (written < 0 && errno != EINTR)
            return false;
        bytes = bytes.sliced(std::max<ssize_t>(written, 0));
    }
    return true;
}

/// The whole of an open plain file, or nothing for anything else or for a file too large to be ours.
std::optional<QByteArray> ReadPlainFile(int descriptor)
{
    struct stat status
    {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > MAX_SIZE)
        return std::nullopt;
    QByteArray text(MAX_SIZE + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < text.size()) {
        const ssize_t read = ::read(descriptor, text.data() + size, size_t(text.size() - size));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break;
        size += read;
    }
    // It may have grown since it was measured.
    if (size > MAX_SIZE)
        return std::nullopt;
    text.truncate(size);
    return text;
}

} // namespace

Reading Read(const QString& path)
{
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return {.absent = errno == ENOENT || errno == ENOTDIR};
    Reading reading{.text = ReadPlainFile(descriptor)};
    ::close(descriptor);
    return reading;
}

bool Write(const QString& path, QByteArrayView bytes)
{
    const QString folder = QFileInfo(path).path();
    QByteArray temporary = QFile::encodeName(path + TEMPORARY_SUFFIX);
    const int descriptor = QDir().mkpath(folder) ? ::mkostemp(temporary.data(), O_CLOEXEC) : -1;
    if (descriptor < 0)
        return false;
    bool written = WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    written = ::close(descriptor) == 0 && written;
    if (!written || ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return SyncToDisk(folder);
}

void RemoveLeftOvers(const QString& path)
{
    const QFileInfo file(path);
    const QDir folder = file.dir();
    const QRegularExpression leftOver(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName() + '.') + "[A-Za-z0-9]{" +
        QString::number(TEMPORARY_SUFFIX.size() - 1) + '}'));
    for (const QString& name :
         folder.entryList({file.fileName() + ".*"}, QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (leftOver.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
}

} // namespace zintari::OwnFile
