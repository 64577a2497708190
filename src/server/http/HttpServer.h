#pragma once

#include "server/Api.h"
#include "server/http/Admission.h"

#include <httplib.h>

#include <atomic>

namespace zintari::server {

/// Serves the Api over HTTP. Each connection gets a thread and carries one request, so an idle client
/// keeps nobody waiting, and clients who open connections and send nothing get only their share.
class HttpServer : private httplib::Server
{
public:
    /// Takes the options' listening socket, else their port, or a free one for port 0. Throws
    /// std::runtime_error when it cannot.
    HttpServer(const Api& api, const server::Options& options);

    const QString& url() const { return _url; }

    /// Serves until Stop, and finishes the requests under way. False when listening failed.
    bool Run();

    /// May be called from any thread, also before Run.
    void Stop();

private:
    void Bind(const QString& host, int port);
    /// Serves on a socket that listens already.
    void Adopt(int socket);
    void Answer(const httplib::Request& request, httplib::Response& response,
                const httplib::ContentReader& readBody) const;
    /// The address that the client is counted by.
    QString ClientOf(const httplib::Request& request) const;
    bool process_and_close_socket(socket_t socket) override;
    /// True when no key is required, or the request carries it.
    bool CarriesKey(const httplib::Request& request) const;

    const Api& _api;
    const QHostAddress _trustedProxy;
    /// "Bearer " and the key, or empty.
    const std::string _authorization;
    Admission _admission;
    QString _url;
    std::atomic<bool> _stopping = false;
};

} // namespace zintari::server
