#include "server/http/Connection.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zintari::server {

namespace {

using namespace std::chrono_literals;

/// A client that has not sent its headers by then sends nothing useful, and only holds a place.
constexpr auto HEADERS_TIME = 5s;
constexpr auto REQUEST_TIME = 10s;
constexpr auto WRITE_TIME = 5s;
constexpr auto LINGER_TIME = 1s;
constexpr int STOP_CHECK_MS = 100;

} // namespace

Connection::Connection(socket_t socket, Admission::Place place, std::string peer, size_t maxRequestBytes,
                       const std::atomic<bool>& stopping)
    : _socket(socket), _place(std::move(place)), _peer(std::move(peer)), _stopping(stopping),
      _headersDeadline(HEADERS_TIME), _requestDeadline(REQUEST_TIME), _bytesAllowed(maxRequestBytes)
{}

Connection::~Connection()
{
    // Closing with input unread resets the connection, and the client would lose the refusal of an
    // oversized request.
    shutdown(_socket, SHUT_WR);
    const QDeadlineTimer linger(LINGER_TIME);
    while (WaitForClient(linger) && recv(_socket, _buffer.data(), _buffer.size(), MSG_DONTWAIT) > 0) {
    }
    // Out of the admission's reach before the descriptor can go to another connection.
    _place.reset();
    close(_socket);
}

bool Connection::is_readable() const
{
    return !_unread.empty() || WaitForClient(_headersIn ? _requestDeadline : _headersDeadline);
}

bool Connection::is_writable() const
{
    return WaitFor(POLLOUT, QDeadlineTimer(WRITE_TIME));
}

ssize_t Connection::read(char* data, size_t size)
{
    if (_unread.empty()) {
        if (_bytesAllowed == 0 || !is_readable())
            return -1;
        const ssize_t received =
            recv(_socket, _buffer.data(), std::min(_buffer.size(), _bytesAllowed), MSG_DONTWAIT);
        if (received <= 0)
            return received;
        _unread = {_buffer.data(), static_cast<size_t>(received)};
        _bytesAllowed -= _unread.size();
        NoteHeadersEnd(_unread);
    }
    const size_t copied = _unread.copy(data, size);
    _unread.remove_prefix(copied);
    return static_cast<ssize_t>(copied);
}

ssize_t Connection::write(const char* data, size_t size)
{
    // The library does not come back for the rest of a partly written reply.
    for (std::string_view rest(data, size); !rest.empty();) {
        const ssize_t sent =
            is_writable() ? send(_socket, rest.data(), rest.size(), MSG_DONTWAIT | MSG_NOSIGNAL) : -1;
        if (sent < 0)
            return -1;
        rest.remove_prefix(sent);
    }
    return static_cast<ssize_t>(size);
}

void Connection::NoteHeadersEnd(std::string_view received)
{
    if (_headersIn)
        return;
    const std::string joined = _lastBytes + std::string(received);
    _headersIn = joined.find("\r\n\r\n") != std::string::npos || joined.find("\n\n") != std::string::npos;
    _lastBytes = joined.substr(joined.size() - std::min<size_t>(joined.size(), 3));
}

bool Connection::WaitForClient(QDeadlineTimer deadline) const
{
    _place->SetWaiting(true);
    const bool readable = WaitFor(POLLIN, deadline);
    _place->SetWaiting(false);
    return readable;
}

bool Connection::WaitFor(short event, QDeadlineTimer deadline) const
{
    pollfd watched{.fd = _socket, .events = event, .revents = 0};
    while (!deadline.hasExpired()) {
        if (poll(&watched, 1, STOP_CHECK_MS) > 0)
            return true;
        if (_stopping)
            break;
    }
    return false;
}

} // namespace zintari::server
