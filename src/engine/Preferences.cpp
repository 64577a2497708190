#include "engine/Preferences.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cmath>
#include <limits>

namespace zintari {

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
    const QSettings file(_filePath, QSettings::IniFormat);
    // Listing the keys is what makes QSettings parse the whole file.
    const QStringList keys = file.allKeys();
    if (file.status() != QSettings::NoError) {
        qWarning("The preferences in %s are damaged or unreadable; starting with the defaults.",
                 qUtf8Printable(_filePath));
        const QString keptAside = _filePath + ".damaged";
        QFile::remove(keptAside);
        QFile::rename(_filePath, keptAside);
        return;
    }
    for (const QString& key : keys)
        _values.insert(key, file.value(key).toString());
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
    return file.status() == QSettings::NoError;
}

} // namespace zintari
