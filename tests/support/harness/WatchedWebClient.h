#pragma once

#include "platform/HttpClient.h"
#include "support/harness/Recording.h"

#include <QSet>

namespace zintari {

/// The harness's line to a server: it records what is posted, and can wait for the replies.
/// Until it is given a server it opens no connection at all, and every request fails to connect.
class WatchedWebClient final : public WebClient
{
public:
    explicit WatchedWebClient(Recording& recording) : _recording(recording) {}

    /// An empty address means no server.
    void SetServer(const QUrl& baseUrl);
    /// Gives each request under way so much real time, once: one that hangs is not waited for again.
    void AwaitReplies(std::chrono::seconds timeout);

    void PostForm(const QString& path, const QByteArray& form, ReplyHandler handler) override;
    bool hasNetwork() const override { return _recording.hasNetwork; }

private:
    Recording& _recording;
    QObject _context;
    QSet<qsizetype> _awaited;
    std::optional<HttpClient> _http;
};

} // namespace zintari
