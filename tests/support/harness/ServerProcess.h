#pragma once

#include "platform/desktop/LocalServer.h"

#include <QTemporaryDir>

namespace zintari {

namespace detail {
// Made before the server that keeps its data in it, and removed after.
struct ScratchFolder
{
    QTemporaryDir scratch;
};
} // namespace detail

/// The real game server, on a free loopback port with its data in a temporary folder, for as long as
/// this object lives. Throws std::runtime_error when the server does not come up.
class ServerProcess : private detail::ScratchFolder, public LocalServer
{
public:
    explicit ServerProcess(QStringList extraArguments = {});
    ~ServerProcess();
    Q_DISABLE_COPY_MOVE(ServerProcess)

    /// The server lies beside the running program.
    static QString ProgramPath();
};

} // namespace zintari
