#pragma once

#include "server/Api.h"

#include <httplib.h>

#include <atomic>

namespace zintari::server {

/// Serves the Api over HTTP. Each connection gets a thread and carries one request, so an idle client
/// keeps nobody waiting.
class HttpServer : private httplib::Server
{
public:
    /// Takes the port, or a free one for port 0. Throws std::runtime_error when it cannot.
    HttpServer(const Api& api, const QString& host, int port);

    const QString& url() const { return _url; }

    /// Serves until Stop, and finishes the requests under way. False when listening failed.
    bool Run();

    /// May be called from any thread, also before Run.
    void Stop();

private:
    void Bind(const QString& host, int port);
    void Answer(const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& readBody) const;
    bool process_and_close_socket(socket_t socket) override;

    const Api& _api;
    QString _url;
    std::atomic<bool> _stopping = false;
};

} // namespace zintari::server
