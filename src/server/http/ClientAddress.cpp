/*
 * Finds a client's address, from its socket or from a proxy's header, and turns addresses into the
 * text keys that clients are counted by. PeerAddress and ForwardedFor return a null address on
 * failure, for which AddressKey gives an empty key. NetworkKey takes such a key, not an address.
 */
#include "server/http/ClientAddress.h"

#include <algorithm>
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

bool IsPort(QStringView text)
{
    return !text.isEmpty() && text.size() <= 5 &&
           std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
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
    // An IPv6 key ends in "/64" and so does not parse as an address, which returns it unchanged.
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

// Some proxies write the client's port beside its address: "192.0.2.1:4711", "[2001:db8::1]:4711".
QHostAddress ForwardedFor(const std::string& header)
{
    const QString entries = QString::fromStdString(header);
    QStringView last = QStringView(entries).sliced(entries.lastIndexOf(u',') + 1).trimmed();
    if (last.startsWith(u'[')) {
        const qsizetype end = last.indexOf(u']');
        const QStringView after = end < 0 ? QStringView() : last.sliced(end + 1);
        if (end < 0 || !(after.isEmpty() || (after.startsWith(u':') && IsPort(after.sliced(1)))))
            return {};
        last = last.sliced(1, end - 1);
    } else if (const qsizetype colon = last.indexOf(u':'); colon >= 0 && last.count(u':') == 1) {
        // A single colon can only precede a port, as an IPv6 address has at least two.
        if (!IsPort(last.sliced(colon + 1)))
            return {};
        last = last.first(colon);
    }
    return QHostAddress(last.toString());
}

} // namespace zintari::server
