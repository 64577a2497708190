/*
 * Checks in tables how a client's address is taken from a forwarding header, reduced to a key, and
 * that key widened to a network. Empty input has a row in each table.
 */
#include "server/http/ClientAddress.h"

#include <gtest/gtest.h>

namespace zintari::server {

namespace {

// An IPv6 key keeps the first four groups, so hosts 2001:db8:1:2:3:4:5:6 and 2001:db8:1:2::9 share
// one. A mapped IPv4 address is unwrapped first, or such addresses would all fall into ::/64.
TEST(ClientAddress, AnIpv6NetworkCountsAsOneAddress)
{
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.2", "127.0.0.2"},
        {"::ffff:127.0.0.2", "127.0.0.2"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::9", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::9", "2001:db8:1:3::/64"},
        {"", ""},
    };
    for (const auto& [address, key] : cases)
        EXPECT_EQ(AddressKey(QHostAddress(address)), key) << address;
}

TEST(ClientAddress, TheNetworkOfAnIpv4AddressIsItsSlash24AndOfAnIpv6KeyTheKey)
{
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.2", "127.0.0.0/24"},
        {"127.0.1.250", "127.0.1.0/24"},
        {"2001:db8:1:2::/64", "2001:db8:1:2::/64"},
        {"", ""},
    };
    for (const auto& [key, network] : cases)
        EXPECT_EQ(NetworkKey(key), network) << key;
}

// Proxies append to the header, so earlier entries may be the client's own words. An unreadable
// last entry gives a null address, not the entry before it.
TEST(ClientAddress, TheForwardedAddressIsTheLastOne)
{
    const std::pair<const char*, const char*> cases[] = {
        {"127.0.0.3", "127.0.0.3"},
        {"10.1.1.1, 127.0.0.3", "127.0.0.3"},
        {"127.0.0.3,2001:db8::1", "2001:db8::1"},
        {"127.0.0.3, nonsense", ""},
        {"", ""},
        // With the client's port, as some proxies write it.
        {"10.1.1.1, 127.0.0.3:51234", "127.0.0.3"},
        {"[2001:db8::1]:443", "2001:db8::1"},
        {"[2001:db8::1]", "2001:db8::1"},
        {"127.0.0.3:port", ""},
        {"[2001:db8::1", ""},
    };
    for (const auto& [header, client] : cases)
        EXPECT_EQ(ForwardedFor(header), QHostAddress(client)) << header;
}

} // namespace

} // namespace zintari::server
