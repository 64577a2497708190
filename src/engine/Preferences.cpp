#include "engine/Preferences.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <cmath>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace zintari {

namespace {

/// Damaged files kept beside the preferences, the newest ones.
constexpr int MAX_DAMAGED_COPIES = 5;
constexpr QLatin1String DAMAGED_SUFFIX{".damaged"};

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

/// Moves the damaged file aside under the time at which it was found, and deletes the oldest of the
/// copies beyond the few that are kept. The names sort by that time.
void KeepAside(const QString& filePath)
{
    const QFileInfo file(filePath);
    const QDir folder = file.dir();
    QDateTime found = QDateTime::currentDateTimeUtc();
    QString keptAside;
    do {
        keptAside = filePath + '.' + found.toString(u"yyyyMMdd'T'HHmmss.zzz'Z'") + DAMAGED_SUFFIX;
        found = found.addMSecs(1);
    } while (QFileInfo::exists(keptAside));
    QFile::rename(filePath, keptAside);

    QStringList copies = folder.entryList(
        {file.fileName() + ".*" + DAMAGED_SUFFIX},
        QDir::Files | QDir::System | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    // A folder in the way is moved aside too, but never deleted.
    while (copies.size() > MAX_DAMAGED_COPIES)
        QFile::remove(folder.filePath(copies.takeFirst()));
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
    // Opening anything but a plain file, such as a pipe or a device, could keep the start waiting
    // for ever, so such a thing is not even opened.
    const QFileInfo found(_filePath);
    if (!found.exists() || found.isFile()) {
        const QSettings file(_filePath, QSettings::IniFormat);
        // Listing the keys is what makes QSettings parse the whole file.
        const QStringList keys = file.allKeys();
        if (file.status() == QSettings::NoError) {
            for (const QString& key : keys)
                _values.insert(key, file.value(key).toString());
            return;
        }
    }
    qWarning("The preferences in %s are damaged or unreadable; starting with the defaults.",
             qUtf8Printable(_filePath));
    KeepAside(_filePath);
}

void Preferences::Save()
{
    if (!_unsaved || _openBatches > 0)
        return;
    _unsaved = !WriteFile();
    if (_unsaved)
        qWarning("The preferences could not be saved to %s.", qUtf8Printable(_filePath));
}

bool Preferences::WriteFile() const
{
    // QSettings writes a new file with the permissions of the old one and renames it into place,
    // so the old one must be private before the sign-in token goes in.
    constexpr auto OWNER_ONLY = QFile::ReadOwner | QFile::WriteOwner;
    QFile existing(_filePath);
    if (!QDir().mkpath(QFileInfo(_filePath).path()) || !existing.open(QFile::Append, OWNER_ONLY) ||
        !existing.setPermissions(OWNER_ONLY))
        return false;
    existing.close();

    QSettings file(_filePath, QSettings::IniFormat);
    file.clear();
    for (const auto& [key, value] : _values.asKeyValueRange())
        file.setValue(key, value);
    file.sync();
    return file.status() == QSettings::NoError && SyncToDisk(_filePath) &&
           SyncToDisk(QFileInfo(_filePath).path());
}

} // namespace zintari
