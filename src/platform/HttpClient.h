#pragma once

#include "platform/WebClient.h"

#include <QNetworkAccessManager>
#include <QUrl>

#include <optional>

namespace zintari {

/// The real line to the game server, over HTTP or HTTPS.
class HttpClient final : public WebClient
{
public:
    /// The address with a closing slash; nothing when it is not one of a web server.
    static std::optional<QUrl> ParseBaseUrl(const QString& text);

    /// Every request carries a `key` that is not empty, which the app's own server asks for.
    explicit HttpClient(QUrl baseUrl, const QByteArray& key = {});

    void PostForm(const QString& path, const QByteArray& form, ReplyHandler handler) override;
    bool hasNetwork() const override;

private:
    bool isLoopback() const;

    QUrl _baseUrl;
    QByteArray _authorization;
    QNetworkAccessManager _network;
};

} // namespace zintari
