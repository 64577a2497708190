#pragma once

#include <QDeadlineTimer>

#include <httplib.h>

#include <array>
#include <atomic>

namespace zintari::server {

/// One client's socket, for one request. The library's own stream reads headers without limit and waits
/// anew for every byte; this one bounds the size and the time of the request as a whole.
class Connection : public httplib::Stream
{
public:
    /// Takes over the socket. Waiting for the client ends as soon as `stopping` is set.
    Connection(socket_t socket, size_t maxRequestBytes, const std::atomic<bool>& stopping);
    ~Connection() override;
    Q_DISABLE_COPY_MOVE(Connection)

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    socket_t socket() const override { return _socket; }

    // No operation depends on an address.
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}

private:
    bool WaitFor(short event, QDeadlineTimer deadline) const;

    const socket_t _socket;
    const std::atomic<bool>& _stopping;
    const QDeadlineTimer _requestDeadline;
    size_t _bytesAllowed;
    std::array<char, 4096> _buffer{};
    std::string_view _unread;
};

} // namespace zintari::server
