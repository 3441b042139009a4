#pragma once

#include <boost/asio/ip/address.hpp>
#include <string>
#include <vector>

namespace server {

// Addresses and networks, as an operator writes them: 192.0.2.7, 192.0.2.0/24, ::1, [2001:db8::1] or
// 2001:db8::/48. An IPv4 address seen over IPv6 (::ffff:192.0.2.7) is that IPv4 address.
class AddressRanges {
public:
    // Throws std::invalid_argument, naming the text that is not an address or a network.
    explicit AddressRanges(const std::vector<std::string>& texts);

    bool Contains(const boost::asio::ip::address& address) const;
    bool IsEmpty() const { return _ranges.empty(); }

private:
    struct Range {
        bool isV6 = false;
        boost::asio::ip::address_v6::bytes_type bytes{};
        int prefix = 0;
    };

    static Range Parse(const std::string& text);

    std::vector<Range> _ranges;
};

// An IPv4 address that came over IPv6 as itself; any other as it stands.
boost::asio::ip::address Unmap(const boost::asio::ip::address& address);

}  // namespace server
