/*
 * Records each posted form, then sends it to the server or, without one, fails it. Requests are
 * numbered and stay in _awaited until they are answered or AwaitReplies gives up on them.
 */
#include "support/harness/WatchedWebClient.h"

#include "online/wire/Form.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

namespace zintari {

void WatchedWebClient::SetServer(const QUrl& baseUrl)
{
    _http.reset();
    if (!baseUrl.isEmpty())
        _http.emplace(baseUrl);
}

void WatchedWebClient::AwaitReplies(std::chrono::seconds timeout)
{
    // A reply may lead to the next request, which gets its own time.
    while (!_awaited.isEmpty()) {
        // A batch shares one timer. Requests posted by its handlers are not in it and come round
        // in the next pass.
        const QSet<qsizetype> batch = _awaited;
        QTimer patience;
        patience.setSingleShot(true);
        patience.start(timeout);
        // Sleeps between events; the timer running out is itself an event, so a silent server
        // cannot hold this up forever.
        while (_awaited.intersects(batch) && patience.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        _awaited -= batch;
    }
}

void WatchedWebClient::PostForm(const QString& path, const QByteArray& form, ReplyHandler handler)
{
    const qsizetype number = _recording.requests.size();
    const QByteArray json = DecodeForm(form).value();
    _recording.requests.append({path, QString::fromUtf8(json)});
    _recording.Log("request", {{"path", path}, {"body", QJsonDocument::fromJson(json).object()}});
    _awaited.insert(number);

    // The number is struck off before the handler runs. A reply that comes after the wait was
    // given up still reaches its handler.
    const auto finish = [this, number, handler = std::move(handler)](const Reply& reply) {
        _awaited.remove(number);
        handler(reply);
    };
    // Without a server the failure comes from the event loop, not from inside this call, and is
    // dropped if the client is destroyed first.
    if (_http)
        _http->PostForm(path, form, finish);
    else
        QTimer::singleShot(0, &_context, [finish] { finish({Failure::CouldNotConnect}); });
}

} // namespace zintari
