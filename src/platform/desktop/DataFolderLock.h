#pragma once

#include <QString>

namespace zintari {

/// Keeps a second app away from a data folder, where the two would overwrite each other's preferences.
/// The system lets go of the lock when its holder ends, however it ends, and taking it writes nothing,
/// so neither a lock file left behind nor a full disk stands in the way: only a running app does.
class DataFolderLock
{
public:
    enum class State { Held, HeldByAnother, Failed };

    /// Makes the folder where it is missing, and tries to take the lock at once.
    explicit DataFolderLock(const QString& dataDir);
    ~DataFolderLock();
    Q_DISABLE_COPY_MOVE(DataFolderLock)

    State state() const { return _state; }
    /// Why the lock could not be taken, when it failed.
    const QString& error() const { return _error; }

private:
    int _descriptor = -1;
    State _state = State::Failed;
    QString _error;
};

} // namespace zintari
