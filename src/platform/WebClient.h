#pragma once

#include <QString>

#include <functional>

namespace zintari {

/// The line to the game server.
class WebClient
{
public:
    enum class Failure { None, CouldNotConnect, Other };

    struct Reply
    {
        Failure failure = Failure::None;
        QByteArray body;
    };
    using ReplyHandler = std::function<void(const Reply&)>;

    virtual ~WebClient() = default;

    /// Posts a URL-encoded form to the server's base address followed by `path`. The handler runs on
    /// the main thread, never before this has returned. How long to wait for it is the caller's to
    /// decide; a line may still end a request that has long hung as a failure.
    virtual void PostForm(const QString& path, const QByteArray& form, ReplyHandler handler) = 0;
    /// False when the device has no network over which the server could be reached.
    virtual bool hasNetwork() const = 0;
};

} // namespace zintari
