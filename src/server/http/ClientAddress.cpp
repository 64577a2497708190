#include "server/http/ClientAddress.h"

#include <sys/socket.h>

namespace zintari::server {

namespace {

constexpr int IPV6_NETWORK_BITS = 64;
constexpr int IPV4_NETWORK_BITS = 24;

QString SubnetKey(const QHostAddress& address, int bits)
{
    const auto [network, length] =
        QHostAddress::parseSubnet(QString("%1/%2").arg(address.toString()).arg(bits));
    return QString("%1/%2").arg(network.toString()).arg(length);
}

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
    return SubnetKey(unscoped, IPV6_NETWORK_BITS);
}

QString NetworkKey(const QString& addressKey)
{
    const QHostAddress ipv4(addressKey);
    return ipv4.protocol() == QAbstractSocket::IPv4Protocol ? SubnetKey(ipv4, IPV4_NETWORK_BITS) : addressKey;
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
