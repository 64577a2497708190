#pragma once

#include "online/client/ErrorManager.h"
#include "online/wire/Form.h"
#include "online/wire/JsonWriter.h"
#include "online/wire/Requests.h"

#include <memory>

namespace zintari {

namespace SerializationUtils {

/// Sets the protocol version and, where the request names no user, the current one.
void Complete(Request& request);

template <class TRequest>
QByteArray GetRequestForm(TRequest request)
{
    Complete(request);
    return EncodeForm(WriteJson(request));
}

} // namespace SerializationUtils

/// Posts requests to the game server. Its callers lock input first, and hear nothing of a failure:
/// ErrorManager has then taken over input and navigation. Nothing is retried. A request sent quietly
/// is the other way round: its caller hears of every end, and the player of none.
class ServerClient final : public Singleton<ServerClient>
{
public:
    /// `onResult` also gets the refusals that `onRefusal` names.
    template <class TRequest, class TResult = typename TRequest::ResultType>
    void Send(const TRequest& request, std::invocable<const TResult&> auto onResult,
              OnRefusal onRefusal = OnRefusal::Report)
    {
        Post(TRequest::PATH, SerializationUtils::GetRequestForm(request), _listener.get(),
             [=](const WebClient::Reply& reply) {
                 if (const std::optional<TResult> result =
                         ErrorManager::Instance().GetResultOrHandleError<TResult>(reply, onRefusal))
                     onResult(*result);
             });
    }

    /// For what the player is not waiting for: whatever comes back, nothing is shown and no screen
    /// changes. `onEnd` gets the server's reply, taken or refused, or nothing when none could be read,
    /// as when it neither takes nor refuses. It is called while `context` lives, whatever else has
    /// failed meanwhile.
    template <class TRequest, class TResult = typename TRequest::ResultType>
    void SendQuietly(const TRequest& request, const QObject* context,
                     std::invocable<const std::optional<TResult>&> auto onEnd)
    {
        Post(TRequest::PATH, SerializationUtils::GetRequestForm(request), context,
             [=](const WebClient::Reply& reply) {
                 std::optional<TResult> result;
                 if (reply.failure == WebClient::Failure::None)
                     result = ReadJson<TResult>(reply.body);
                 if (result && !result->success && !result->error)
                     result.reset();
                 onEnd(result);
             });
    }

    /// The exchanges under way may still end, but nobody reads their replies.
    void StopPendingRequests() { _listener = std::make_unique<QObject>(); }

private:
    /// The reply is read only while `listener` lives.
    void Post(const QString& path, const QByteArray& form, const QObject* listener,
              WebClient::ReplyHandler handler);

    /// A reply is read only while the listener that was there at its posting lives.
    std::unique_ptr<QObject> _listener = std::make_unique<QObject>();
};

} // namespace zintari
