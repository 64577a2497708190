#pragma once

#include "server/http/Admission.h"

#include <QDeadlineTimer>

#include <httplib.h>

#include <array>
#include <atomic>

namespace zintari::server {

/// One client's socket, for one request. The library's own stream reads headers without limit and waits
/// anew for every byte; this one bounds the size of the request, the time until its headers are in,
/// and the time of the request as a whole.
class Connection : public httplib::Stream
{
public:
    /// Takes over the socket and its place. Waiting for the client ends as soon as `stopping` is set.
    Connection(socket_t socket, Admission::Place place, std::string peer, size_t maxRequestBytes,
               const std::atomic<bool>& stopping);
    ~Connection() override;
    Q_DISABLE_COPY_MOVE(Connection)

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    socket_t socket() const override { return _socket; }

    /// Only the address: it becomes the request's remote_addr.
    void get_remote_ip_and_port(std::string& ip, int&) const override { ip = _peer; }
    void get_local_ip_and_port(std::string&, int&) const override {}

private:
    bool WaitFor(short event, QDeadlineTimer deadline) const;
    /// While the client is waited for, the connection may be closed to make room for another.
    bool WaitForClient(QDeadlineTimer deadline) const;
    void NoteHeadersEnd(std::string_view received);

    const socket_t _socket;
    std::optional<Admission::Place> _place;
    const std::string _peer;
    const std::atomic<bool>& _stopping;
    const QDeadlineTimer _headersDeadline;
    const QDeadlineTimer _requestDeadline;
    bool _headersIn = false;
    std::string _lastBytes; ///< of what came before, where the blank line after the headers may begin
    size_t _bytesAllowed;
    std::array<char, 4096> _buffer{};
    std::string_view _unread;
};

} // namespace zintari::server
