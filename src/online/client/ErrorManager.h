#pragma once

#include "framework/Singleton.h"
#include "online/wire/JsonReader.h"
#include "online/wire/Results.h"
#include "platform/WebClient.h"

namespace zintari {

class Popup;

/// Which refusals of the server come back to a request's caller instead of being reported.
enum class OnRefusal {
    Report,
    /// Those after which the player may stay where he is.
    ReturnNonCritical,
    ReturnAll,
};

/// Turns every failure of the server or the network into an alert, and a jump to another screen.
class ErrorManager final : public Singleton<ErrorManager>
{
public:
    /// Nothing means that the failure is being handled and the caller must stop. A reply that cannot
    /// be read is reported at once, as a failed exchange.
    template <class TResult>
    std::optional<TResult> GetResultOrHandleError(const WebClient::Reply& reply, OnRefusal onRefusal)
    {
        if (reply.failure != WebClient::Failure::None) {
            HandleTransportError(reply.failure);
            return std::nullopt;
        }
        std::optional<TResult> result = ReadJson<TResult>(reply.body);
        if (!result) {
            HandleUnreadableReply();
            return std::nullopt;
        }
        if (!Accept(*result, IsComplete(*result), onRefusal))
            return std::nullopt;
        return result;
    }

    void HandleTimeout();
    /// Reports a refusal that came back to its caller as any other is reported, and returns its alert.
    Popup* ReportRefusal(const Error& error);

private:
    /// A reply that has a place for the account, or for the token that signs it in, is of no use without it.
    template <class TResult>
    static bool IsComplete(const TResult& result)
    {
        if constexpr (requires { result.token; }) {
            if (!result.token || result.token->isEmpty())
                return false;
        }
        if constexpr (requires { result.user; })
            return result.user.has_value();
        return true;
    }

    bool Accept(const Result& result, bool isComplete, OnRefusal onRefusal);
    void HandleTransportError(WebClient::Failure failure);
    void HandleUnreadableReply();
    /// Reports these texts, unless the want of a network explains the failure.
    void HandleConnectionError(const QString& titleId, const QString& messageId);
    void HandleDeviceError(const QString& titleId, const QString& messageId);
    Popup* HandleError(const QString& title, QString errorMessage, int onError);
    void HandleErrorPopupClosed();

    /// The screen to show when the alert closes; empty to stay.
    QString _redirectView;
};

} // namespace zintari
