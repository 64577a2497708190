#pragma once

#include <QMap>
#include <QString>

#include <functional>

namespace zintari {

/// The key-value store that lasts between runs. Every write is saved at once and atomically, in a
/// file that only its owner can read, and synced to the disk. A value of the wrong kind reads as the
/// default. Of a damaged file every line that can be read is kept, and the file itself is set aside
/// with the last few before it. Anything but a plain file, a link included, is set aside unread.
class Preferences
{
public:
    /// Saves the writes made during its life together, so that a kill leaves all of them or none.
    class Batch
    {
    public:
        explicit Batch(Preferences& preferences);
        ~Batch();
        Q_DISABLE_COPY_MOVE(Batch)

    private:
        Preferences& _preferences;
    };

    explicit Preferences(QString filePath);

    bool HasKey(const QString& key) const { return _values.contains(key); }
    int GetInt(const QString& key, int defaultValue = 0) const;
    float GetFloat(const QString& key, float defaultValue = 0) const;
    QString GetString(const QString& key, const QString& defaultValue = QStringLiteral("")) const;

    void SetInt(const QString& key, int value);
    void SetFloat(const QString& key, float value);
    void SetString(const QString& key, const QString& value);
    void DeleteKey(const QString& key);

    /// Where the file was set aside because it was damaged when it was read; empty when it was not.
    const QString& setAsideAs() const { return _setAsideAs; }

    /// Called once when a save fails after the last one went well, and at once when the last save
    /// failed before it was given, so that the player hears that a change will not last.
    void setOnSaveFailed(std::function<void()> onSaveFailed);

private:
    void Load();
    void Save();
    void TellOfSaveFailure();
    bool WriteFile() const;

    QString _filePath;
    QString _setAsideAs;
    QMap<QString, QString> _values;
    std::function<void()> _onSaveFailed;
    int _openBatches = 0;
    bool _unsaved = false;
    /// The last save failed, and whoever listens has been told.
    bool _saveFailed = false;
    bool _saveFailureTold = false;
};

} // namespace zintari
