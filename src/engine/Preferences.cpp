#include "engine/Preferences.h"

#include "engine/IniFormat.h"
#include "engine/OwnFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

namespace zintari {

namespace {

/// Damaged files kept beside the preferences, the newest ones.
constexpr int MAX_DAMAGED_COPIES = 5;
constexpr QLatin1String DAMAGED_SUFFIX{".damaged"};

/// When a name in the folder was last renamed or changed, without following a link.
std::pair<qint64, qint64> StatusChangeTime(const QString& path)
{
    struct stat status
    {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {0, 0};
    return {status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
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
    OwnFile::RemoveLeftOvers(_filePath);
    const OwnFile::Reading file = OwnFile::Read(_filePath);
    // Nothing there yet, nor a folder to hold it.
    if (file.absent)
        return;

    const IniFormat::Reading reading =
        file.text ? IniFormat::Read(*file.text) : IniFormat::Reading{.unreadableLines = 1};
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
    return OwnFile::Write(_filePath, IniFormat::Write(_values));
}

} // namespace zintari
