#pragma once

#include <QHostAddress>
#include <QString>

namespace zintari::server {

/// What a client is known by where connections and attempts are counted per address. An IPv6 client
/// usually has a whole /64 network to itself, so the network counts as one address; an IPv4 address
/// in IPv6 form counts as itself. Empty for a null address.
QString AddressKey(const QHostAddress& address);

/// The network that the client of an AddressKey belongs to, where one party may well hold every address:
/// the /24 of an IPv4 address, and an IPv6 key's own /64. Empty for an empty key.
QString NetworkKey(const QString& addressKey);

/// The other end of a connected socket; null when that cannot be told.
QHostAddress PeerAddress(int socket);

/// The client's address in an X-Forwarded-For header: the last entry, which the proxy that sent the
/// request added itself. Those before it came from the client and may be anything. Null when there is
/// no valid address.
QHostAddress ForwardedFor(const std::string& header);

} // namespace zintari::server
