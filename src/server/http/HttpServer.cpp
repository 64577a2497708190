#include "server/http/HttpServer.h"

#include "server/http/ClientAddress.h"
#include "server/http/Connection.h"
#include "server/http/ConnectionThreads.h"

#include <sodium.h>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <stdexcept>

namespace zintari::server {

namespace {

/// Room for the ids of thousands of Facebook friends.
constexpr size_t MAX_BODY_BYTES = 128 * 1024;
constexpr size_t MAX_HEADER_BYTES = 16 * 1024;

/// The library cannot serve descriptors from 1024 up. Further clients wait in the kernel's queue.
constexpr int MAX_SOCKETS = 960;

/// Kept below the sockets, so that there are always threads to turn a client away at once. One address
/// gets a third of them at most, which is still room for a crowd of players behind one router.
constexpr Admission::Limits CONNECTION_LIMITS{
    .total = 900, .perAddress = 300, .reserve = 100, .fewInReserve = 8};

constexpr std::string_view TURNED_AWAY = "HTTP/1.1 503 Service Unavailable\r\n"
                                         "Content-Length: 0\r\nConnection: close\r\n\r\n";

/// The library matches a Range header with a recursive regular expression. The longest header that it
/// accepts overflows the smaller stacks that threads get by default under some resource limits.
constexpr uint STACK_BYTES = 8 * 1024 * 1024;

/// Password hashing maps and unmaps a lot of memory, and meanwhile a new thread takes a good while to
/// start, which would hold up every client after it. So there are threads ready for a crowd.
constexpr int READY_THREADS = 128;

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

HttpServer::HttpServer(const Api& api, const server::Options& options)
    : _api(api), _trustedProxy(options.trustedProxy),
      _authorization(options.key.isEmpty() ? std::string() : "Bearer " + options.key.toStdString()),
      _admission(CONNECTION_LIMITS, AddressKey(options.trustedProxy))
{
    new_task_queue = [] { return new ConnectionThreads(READY_THREADS, MAX_SOCKETS, STACK_BYTES); };

    // Decided before routing, where the library would unpack the body of any request without limit.
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (!CarriesKey(request)) {
            response.status = 403;
            return HandlerResponse::Handled;
        }
        if (request.method == "POST" && _api.HasOperation(OperationPath(request)))
            return HandlerResponse::Unhandled;
        response.status = 404;
        return HandlerResponse::Handled;
    });
    Post(".*", HandlerWithContentReader(std::bind_front(&HttpServer::Answer, this)));
    if (options.listenFd >= 0)
        Adopt(options.listenFd);
    else
        Bind(options.host, options.port);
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

void HttpServer::Adopt(int socket)
{
    int accepting = 0;
    socklen_t size = sizeof accepting;
    sockaddr_in address{};
    socklen_t addressSize = sizeof address;
    if (getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &size) != 0 || accepting == 0 ||
        getsockname(socket, reinterpret_cast<sockaddr*>(&address), &addressSize) != 0 ||
        address.sin_family != AF_INET)
        throw std::runtime_error("--listen-fd is no socket that listens on an IPv4 address");
    // Nothing that the server starts, such as the mail program, is to hold the port.
    fcntl(socket, F_SETFD, FD_CLOEXEC);
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::listen(socket, SOMAXCONN);
    svr_sock_ = socket;
    _url = QString("http://%1:%2/")
               .arg(QHostAddress(ntohl(address.sin_addr.s_addr)).toString())
               .arg(ntohs(address.sin_port));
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
        reply = _api.Answer(OperationPath(request), QByteArray::fromStdString(form), ClientOf(request));
    else
        reply = Api::RefusalReply(form.size() > MAX_BODY_BYTES ? Refusals::OVERSIZED : Refusals::MALFORMED);

    // Also for a refusal: the app does not read the body of any other status.
    response.status = 200;
    response.set_content(reply.toStdString(), "application/json; charset=utf-8");
}

bool HttpServer::CarriesKey(const httplib::Request& request) const
{
    if (_authorization.empty())
        return true;
    const std::string given = request.get_header_value("Authorization");
    // In constant time, so that the time of a refusal tells nothing of the key.
    return given.size() == _authorization.size() &&
           sodium_memcmp(given.data(), _authorization.data(), given.size()) == 0;
}

QString HttpServer::ClientOf(const httplib::Request& request) const
{
    const QHostAddress peer(QString::fromStdString(request.remote_addr));
    const size_t forwards = request.get_header_value_count("X-Forwarded-For");
    if (_trustedProxy.isNull() || !peer.isEqual(_trustedProxy, QHostAddress::ConvertV4MappedToIPv4) ||
        forwards == 0)
        return AddressKey(peer);
    const QHostAddress client = ForwardedFor(request.get_header_value("X-Forwarded-For", forwards - 1));
    return AddressKey(client.isNull() ? peer : client);
}

bool HttpServer::process_and_close_socket(socket_t socket)
{
    const QHostAddress peer = PeerAddress(socket);
    std::optional<Admission::Place> place = _admission.Admit(AddressKey(peer), socket);
    if (!place) {
        send(socket, TURNED_AWAY.data(), TURNED_AWAY.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        close(socket);
        return false;
    }

    Connection connection(socket, std::move(*place), peer.toString().toStdString(),
                          MAX_HEADER_BYTES + MAX_BODY_BYTES, _stopping);
    try {
        bool closedByClient = false;
        return process_request(connection, true, closedByClient, AskForPlainReply);
    } catch (const std::exception& failure) {
        qWarning("A connection failed: %s", failure.what());
        return false;
    }
}

} // namespace zintari::server
