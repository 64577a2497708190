#include "engine/Preferences.h"

#include "engine/IniFormat.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zintari {

namespace {

/// Damaged files kept beside the preferences, the newest ones.
constexpr int MAX_DAMAGED_COPIES = 5;
constexpr QLatin1String DAMAGED_SUFFIX{".damaged"};
/// Far more than the app ever writes. A larger file is not the app's, and reading it whole and
/// rewriting it at every save would hold the app up.
constexpr qint64 MAX_FILE_SIZE = 1024 * 1024;
/// A save writes a file of this name beside the preferences and renames it into place; a kill in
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
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > MAX_FILE_SIZE)
        return std::nullopt;
    QByteArray text(MAX_FILE_SIZE + 1, Qt::Uninitialized);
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
    if (size > MAX_FILE_SIZE)
        return std::nullopt;
    text.truncate(size);
    return text;
}

/// When a name in the folder was last renamed or changed, without following a link.
std::pair<qint64, qint64> StatusChangeTime(const QString& path)
{
    struct stat status
    {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {0, 0};
    return {status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

/// Removes what saves cut short by a kill left behind.
void RemoveLeftOvers(const QString& filePath)
{
    const QFileInfo file(filePath);
    const QDir folder = file.dir();
    const QRegularExpression leftOver(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName() + '.') + "[A-Za-z0-9]{" +
        QString::number(TEMPORARY_SUFFIX.size() - 1) + '}'));
    for (const QString& name :
         folder.entryList({file.fileName() + ".*"}, QDir::Files | QDir::Hidden | QDir::NoSymLinks))
        if (leftOver.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
}

/// Sets the damaged file aside under the time at which it was found, and deletes the oldest of the
/// copies beyond the few that are kept. Which is oldest goes by when each was set aside, as the system
/// noted it, and never the one just made: after the clock was set back, its name would sort first.
/// What is to be written anew from it stays under its own name as well, until the new file replaces
/// it: were that write to fail, the next start still finds what could be read. Returns the copy, or
/// nothing when it could not be made.
QString KeepAside(const QString& filePath, bool keepInPlace)
{
    const QFileInfo file(filePath);
    const QDir folder = file.dir();
    QDateTime found = QDateTime::currentDateTimeUtc();
    QString keptAside;
    do {
        keptAside = filePath + '.' + found.toString(u"yyyyMMdd'T'HHmmss.zzz'Z'") + DAMAGED_SUFFIX;
        found = found.addMSecs(1);
    } while (QFileInfo::exists(keptAside) || QFileInfo(keptAside).isSymLink());
    const QByteArray from = QFile::encodeName(filePath);
    const QByteArray to = QFile::encodeName(keptAside);
    // A file system without hard links moves it.
    if (!(keepInPlace && ::link(from.constData(), to.constData()) == 0) &&
        ::rename(from.constData(), to.constData()) != 0)
        return {};

    QStringList others = folder.entryList(
        {file.fileName() + ".*" + DAMAGED_SUFFIX},
        QDir::Files | QDir::System | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    others.removeOne(QFileInfo(keptAside).fileName());
    std::stable_sort(others.begin(), others.end(), [&](const QString& a, const QString& b) {
        return StatusChangeTime(folder.filePath(a)) < StatusChangeTime(folder.filePath(b));
    });
    // A folder in the way is moved aside too, but never deleted.
    while (others.size() > MAX_DAMAGED_COPIES - 1)
        QFile::remove(folder.filePath(others.takeFirst()));
    return keptAside;
}

} // namespace

Preferences::Batch::Batch(Preferences& preferences) : _preferences(preferences)
{
    ++_preferences._openBatches;
}

Preferences::Batch::~Batch()
{
    --_preferences._openBatches;
    _preferences.Save();
}

Preferences::Preferences(QString filePath) : _filePath(std::move(filePath))
{
    Load();
}

int Preferences::GetInt(const QString& key, int defaultValue) const
{
    bool ok = false;
    const int value = _values.value(key).toInt(&ok);
    return ok ? value : defaultValue;
}

float Preferences::GetFloat(const QString& key, float defaultValue) const
{
    bool ok = false;
    const float value = _values.value(key).toFloat(&ok);
    return ok && std::isfinite(value) ? value : defaultValue;
}

QString Preferences::GetString(const QString& key, const QString& defaultValue) const
{
    return _values.value(key, defaultValue);
}

void Preferences::SetInt(const QString& key, int value)
{
    SetString(key, QString::number(value));
}

void Preferences::SetFloat(const QString& key, float value)
{
    SetString(key, QString::number(value, 'g', std::numeric_limits<float>::max_digits10));
}

void Preferences::SetString(const QString& key, const QString& value)
{
    _unsaved |= !HasKey(key) || _values.value(key) != value;
    _values.insert(key, value);
    Save();
}

void Preferences::DeleteKey(const QString& key)
{
    _unsaved |= _values.remove(key) > 0;
    Save();
}

void Preferences::Load()
{
    RemoveLeftOvers(_filePath);
    // Not following a link, which could point anywhere, and not waiting on a pipe that nobody writes.
    const int descriptor =
        ::open(QFile::encodeName(_filePath).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // Nothing there yet, nor a folder to hold it.
    if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR))
        return;
    const std::optional<QByteArray> text = descriptor >= 0 ? ReadPlainFile(descriptor) : std::nullopt;
    if (descriptor >= 0)
        ::close(descriptor);

    const IniFormat::Reading reading =
        text ? IniFormat::Read(*text) : IniFormat::Reading{.unreadableLines = 1};
    _values = reading.values;
    if (reading.unreadableLines == 0)
        return;
    _setAsideAs = KeepAside(_filePath, !_values.isEmpty());
    const QString kept = _values.isEmpty()
                             ? QStringLiteral("starting with the defaults")
                             : QStringLiteral("kept the %1 values that could be read").arg(_values.size());
    const QString copy = _setAsideAs.isEmpty() ? QStringLiteral("left in place, since it could not be moved")
                                               : "set aside as " + _setAsideAs;
    qWarning("The preferences in %s are damaged or unreadable; %s, and the file is %s.",
             qUtf8Printable(_filePath), qUtf8Printable(kept), qUtf8Printable(copy));
    // Written anew at once, so that what could be read does not depend on the copy.
    _unsaved = !_values.isEmpty();
    Save();
}

void Preferences::Save()
{
    if (!_unsaved || _openBatches > 0)
        return;
    _unsaved = !WriteFile();
    if (!_unsaved) {
        _saveFailed = _saveFailureTold = false;
        return;
    }
    qWarning("The preferences could not be saved to %s.", qUtf8Printable(_filePath));
    _saveFailed = true;
    TellOfSaveFailure();
}

void Preferences::setOnSaveFailed(std::function<void()> onSaveFailed)
{
    _onSaveFailed = std::move(onSaveFailed);
    TellOfSaveFailure();
}

void Preferences::TellOfSaveFailure()
{
    if (!_saveFailed || _saveFailureTold || !_onSaveFailed)
        return;
    _saveFailureTold = true;
    _onSaveFailed();
}

bool Preferences::WriteFile() const
{
    // Made for its owner alone, with the new text on the disk, and then renamed into place. The rename
    // replaces whatever had the name, a link included, and follows no link.
    const QString folder = QFileInfo(_filePath).path();
    QByteArray temporary = QFile::encodeName(_filePath + TEMPORARY_SUFFIX);
    const int descriptor = QDir().mkpath(folder) ? ::mkostemp(temporary.data(), O_CLOEXEC) : -1;
    if (descriptor < 0)
        return false;
    bool written = WriteAll(descriptor, IniFormat::Write(_values)) && ::fsync(descriptor) == 0;
    written = ::close(descriptor) == 0 && written;
    if (!written || ::rename(temporary.constData(), QFile::encodeName(_filePath).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return SyncToDisk(folder);
}

} // namespace zintari
