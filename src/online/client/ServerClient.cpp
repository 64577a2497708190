/*
 * Fills in what a request leaves open and posts it, tying the reply to the life of a listener
 * object.
 */
#include "online/client/ServerClient.h"

#include "framework/Settings.h"
#include "online/account/UserManager.h"
#include "platform/Platform.h"

namespace zintari {

void SerializationUtils::Complete(Request& request)
{
    request.version = Settings::SERVER_VERSION_NR;
    if (!request.user)
        request.user = UserManager::Instance().currentUser();
}

void ServerClient::Post(const QString& path, const QByteArray& form, const QObject* listener,
                        WebClient::ReplyHandler handler)
{
    Platform::Current().web->PostForm(
        path, form,
        [listener = QPointer(listener), handler = std::move(handler)](const WebClient::Reply& reply) {
            // QPointer turns null when its object is destroyed, which is how StopPendingRequests
            // silences the replies still under way.
            if (listener)
                handler(reply);
        });
}

} // namespace zintari
