#include "server/http/HttpServer.h"

#include "server/http/Connection.h"

#include <QSemaphore>
#include <QThreadPool>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace zintari::server {

namespace {

/// Room for the ids of thousands of Facebook friends.
constexpr size_t MAX_BODY_BYTES = 128 * 1024;
constexpr size_t MAX_HEADER_BYTES = 16 * 1024;

/// The library cannot serve descriptors from 1024 up. Further clients wait in the kernel's queue.
constexpr int MAX_CONNECTIONS = 900;

/// The library matches a Range header with a recursive regular expression. The longest header that it
/// accepts overflows the smaller stacks that threads get by default under some resource limits.
constexpr uint STACK_BYTES = 8 * 1024 * 1024;

/// A pool that grows with the connections, where the library's own has a fixed handful of threads.
class ConnectionThreads : public httplib::TaskQueue
{
public:
    ConnectionThreads()
    {
        _pool.setMaxThreadCount(MAX_CONNECTIONS);
        _pool.setStackSize(STACK_BYTES);
    }

    void enqueue(std::function<void()> serve) override
    {
        _vacancies.acquire();
        _pool.start([this, serve = std::move(serve)] {
            const QSemaphoreReleaser vacancy(_vacancies);
            serve();
        });
    }

    void shutdown() override { _pool.waitForDone(); }

private:
    QSemaphore _vacancies{MAX_CONNECTIONS};
    QThreadPool _pool;
};

std::string OperationPath(const httplib::Request& request)
{
    return request.path.starts_with('/') ? request.path.substr(1) : std::string();
}

/// Replies are small: sending them in parts or compressed would only give a client ways to make work.
void AskForPlainReply(httplib::Request& request)
{
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
}

} // namespace

HttpServer::HttpServer(const Api& api, const QString& host, int port) : _api(api)
{
    new_task_queue = [] { return new ConnectionThreads; };

    // Decided before routing, where the library would unpack the body of any request without limit.
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST" && _api.HasOperation(OperationPath(request)))
            return HandlerResponse::Unhandled;
        response.status = 404;
        return HandlerResponse::Handled;
    });
    Post(".*", HandlerWithContentReader(std::bind_front(&HttpServer::Answer, this)));
    Bind(host, port);
}

void HttpServer::Bind(const QString& host, int port)
{
    // The library's default, SO_REUSEPORT, would let two servers share one port unnoticed.
    set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    set_tcp_nodelay(true);

    const QString urlHost = host.contains(':') ? '[' + host + ']' : host;
    errno = 0;
    const int boundPort = port == 0 ? bind_to_any_port(host.toStdString()) : port;
    if (port == 0 ? boundPort < 0 : !bind_to_port(host.toStdString(), port)) {
        const char* reason = errno != 0 ? std::strerror(errno) : "Unknown address";
        throw std::runtime_error(
            QString("cannot listen on %1:%2: %3").arg(urlHost, QString::number(port), reason).toStdString());
    }
    // The library is built with a backlog of 5, which drops clients that arrive together.
    ::listen(svr_sock_, SOMAXCONN);
    _url = QString("http://%1:%2/").arg(urlHost, QString::number(boundPort));
}

bool HttpServer::Run()
{
    return listen_after_bind();
}

void HttpServer::Stop()
{
    _stopping = true;
    // What the library's stop() does, except that that is ignored until Run has begun.
    if (const socket_t socket = svr_sock_.exchange(INVALID_SOCKET); socket != INVALID_SOCKET) {
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }
}

void HttpServer::Answer(const httplib::Request& request, httplib::Response& response,
                        const httplib::ContentReader& readBody) const
{
    std::string form;
    const auto append = [&form](const char* data, size_t size) {
        return form.append(data, size).size() <= MAX_BODY_BYTES;
    };

    QByteArray reply;
    if (!request.is_multipart_form_data() && readBody(append))
        reply = _api.Answer(OperationPath(request), QByteArray::fromStdString(form));
    else
        reply = Api::RefusalReply(form.size() > MAX_BODY_BYTES ? Refusals::OVERSIZED : Refusals::MALFORMED);

    // Also for a refusal: the app does not read the body of any other status.
    response.status = 200;
    response.set_content(reply.toStdString(), "application/json; charset=utf-8");
}

bool HttpServer::process_and_close_socket(socket_t socket)
{
    Connection connection(socket, MAX_HEADER_BYTES + MAX_BODY_BYTES, _stopping);
    try {
        bool closedByClient = false;
        return process_request(connection, true, closedByClient, AskForPlainReply);
    } catch (const std::exception& failure) {
        qWarning("A connection failed: %s", failure.what());
        return false;
    }
}

} // namespace zintari::server
