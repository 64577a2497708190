#pragma once

#include "platform/WebClient.h"

#include <QNetworkAccessManager>
#include <QUrl>

#include <chrono>
#include <optional>

namespace zintari {

/// The real line to the game server, over HTTP or HTTPS.
class HttpClient final : public WebClient
{
public:
    /// The address with a closing slash; nothing when it is not one of a web server.
    static std::optional<QUrl> ParseBaseUrl(const QString& text);

    /// A request over which nothing has moved for this long fails. Only so many connections to one
    /// server are open at once, and one that hangs, on a stalled server or a line gone dead, would
    /// otherwise hold its connection for good; the app has given up on its reply long before.
    static constexpr std::chrono::milliseconds IDLE_LIMIT = std::chrono::seconds(30);

    /// Every request carries a `key` that is not empty, which the app's own server asks for.
    explicit HttpClient(QUrl baseUrl, const QByteArray& key = {},
                        std::chrono::milliseconds idleLimit = IDLE_LIMIT);

    void PostForm(const QString& path, const QByteArray& form, ReplyHandler handler) override;
    bool hasNetwork() const override;

private:
    bool isLoopback() const;

    QUrl _baseUrl;
    QByteArray _authorization;
    std::chrono::milliseconds _idleLimit;
    QNetworkAccessManager _network;
};

} // namespace zintari
