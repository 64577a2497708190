/*
 * Sends forms to the game server through one QNetworkAccessManager and boils each outcome down to
 * a Failure and a body. The constructor does not check its address, so ParseBaseUrl has to come
 * first; PostForm then resolves each path against that address and answers through Qt's finished
 * signal.
 */
#include "platform/HttpClient.h"

#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace zintari {

namespace {

WebClient::Failure FailureOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
        return WebClient::Failure::None;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
        return WebClient::Failure::CouldNotConnect;
    // An HTTP error status ends up here, as does a request cut off by the idle limit.
    default:
        return WebClient::Failure::Other;
    }
}

bool LeadsOutside(const QNetworkInterface& interface)
{
    return interface.flags().testFlag(QNetworkInterface::IsRunning) &&
           !interface.flags().testFlag(QNetworkInterface::IsLoopBack) &&
           !interface.addressEntries().isEmpty();
}

} // namespace

std::optional<QUrl> HttpClient::ParseBaseUrl(const QString& text)
{
    // Without the closing slash, resolving would replace the last segment: a base path of /app
    // would turn api/user/login into /api/user/login instead of /app/api/user/login.
    const QUrl url(text.endsWith(u'/') ? text : text + u'/', QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        return std::nullopt;
    return url;
}

HttpClient::HttpClient(QUrl baseUrl, const QByteArray& key, std::chrono::milliseconds idleLimit)
    : _baseUrl(std::move(baseUrl)), _authorization(key.isEmpty() ? QByteArray() : "Bearer " + key),
      _idleLimit(idleLimit)
{
    // A proxy would look for the server on its own machine.
    if (isLoopback())
        _network.setProxy(QNetworkProxy::NoProxy);
    _network.setAutoDeleteReplies(true);
}

void HttpClient::PostForm(const QString& path, const QByteArray& form, ReplyHandler handler)
{
    QNetworkRequest request(_baseUrl.resolved(QUrl(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    if (!_authorization.isEmpty())
        request.setRawHeader("Authorization", _authorization);
    request.setTransferTimeout(static_cast<int>(_idleLimit.count()));
    QNetworkReply* reply = _network.post(request, form);
    QObject::connect(reply, &QNetworkReply::finished, &_network, [reply, handler = std::move(handler)] {
        const Failure failure = FailureOf(reply->error());
        // On a failure the body stays empty, even if the server sent an error page with it.
        handler({failure, failure == Failure::None ? reply->readAll() : QByteArray()});
    });
}

bool HttpClient::hasNetwork() const
{
    // A server on this machine can be reached with no outside interface running.
    return isLoopback() || std::ranges::any_of(QNetworkInterface::allInterfaces(), LeadsOutside);
}

bool HttpClient::isLoopback() const
{
    // QHostAddress reads numeric addresses and does not look up names, hence the separate test for
    // localhost.
    return _baseUrl.host() == "localhost" || QHostAddress(_baseUrl.host()).isLoopback();
}

} // namespace zintari
