#include "server/http/ClientAddress.h"

#include <sys/socket.h>

namespace zintari::server {

namespace {

constexpr int IPV6_NETWORK_BITS = 64;

} // namespace

QString AddressKey(const QHostAddress& address)
{
    bool isIpv4 = false;
    const QHostAddress ipv4(address.toIPv4Address(&isIpv4));
    if (isIpv4)
        return ipv4.toString();
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return {};
    QHostAddress unscoped = address;
    unscoped.setScopeId({});
    const auto [network, bits] =
        QHostAddress::parseSubnet(QString("%1/%2").arg(unscoped.toString()).arg(IPV6_NETWORK_BITS));
    return QString("%1/%2").arg(network.toString()).arg(bits);
}

QHostAddress PeerAddress(int socket)
{
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0)
        return {};
    return QHostAddress(reinterpret_cast<const sockaddr*>(&peer));
}

QHostAddress ForwardedFor(const std::string& header)
{
    const QString entries = QString::fromStdString(header);
    const QString last = entries.sliced(entries.lastIndexOf(u',') + 1).trimmed();
    return QHostAddress(last);
}

} // namespace zintari::server
