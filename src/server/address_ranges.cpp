/*
 * Turns texts into ranges of a family, sixteen bytes and a prefix length, then matches an address
 * by its leading bits. IPv4 fills the first four bytes and leaves the rest zero, so one comparison
 * serves both families while isV6 keeps them apart. Parse and Contains both unwrap mapped
 * addresses, so either spelling matches the other.
 */
#include "server/address_ranges.h"

#include <charconv>
#include <stdexcept>

namespace server {
namespace {

using boost::asio::ip::address;
using boost::asio::ip::address_v6;

address_v6::bytes_type BytesOf(const address& ip) {
    address_v6::bytes_type bytes{};
    if (ip.is_v4()) {
        const auto v4 = ip.to_v4().to_bytes();
        std::copy(v4.begin(), v4.end(), bytes.begin());
    } else {
        bytes = ip.to_v6().to_bytes();
    }
    return bytes;
}

}  // namespace

address Unmap(const address& ip) {
    if (ip.is_v6() && ip.to_v6().is_v4_mapped())
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, ip.to_v6());
    return ip;
}

AddressRanges::AddressRanges(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        _ranges.push_back(Parse(text));
}

AddressRanges::Range AddressRanges::Parse(const std::string& text) {
    const auto fail = [&] { return std::invalid_argument("Not an address or a network: " + text); };
    std::string host = text;
    int prefix = -1;
    if (const auto slash = text.rfind('/'); slash != std::string::npos) {
        host = text.substr(0, slash);
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data() + slash + 1, end, prefix);
        // The number must reach the end of the text: "/24x", a bare "/" and a number too large for
        // an int are refused.
        if (error != std::errc() || stop != end || slash + 1 == text.size())
            throw fail();
    }
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    boost::system::error_code error;
    address ip = boost::asio::ip::make_address(host, error);
    if (error)
        throw fail();
    // A mapped IPv4 network keeps the bits that name the IPv4 part.
    if (ip.is_v6() && ip.to_v6().is_v4_mapped()) {
        if (prefix >= 0 && prefix < 96)
            throw fail();
        ip = Unmap(ip);
        prefix = prefix < 0 ? -1 : prefix - 96;
    }
    const int most = ip.is_v4() ? 32 : 128;
    if (prefix > most)
        throw fail();
    return {ip.is_v6(), BytesOf(ip), prefix < 0 ? most : prefix};
}

bool AddressRanges::Contains(const address& ip) const {
    const address plain = Unmap(ip);
    const address_v6::bytes_type bytes = BytesOf(plain);
    for (const Range& range : _ranges) {
        if (range.isV6 != plain.is_v6())
            continue;
        const int whole = range.prefix / 8, rest = range.prefix % 8;
        // For a /20, whole is 2, rest is 4 and the mask is 0xf0. The rest == 0 test must come
        // before the byte lookup, since a /128 makes whole 16, one past the last byte.
        const auto mask = static_cast<unsigned char>(0xff << (8 - rest));
        if (std::equal(bytes.begin(), bytes.begin() + whole, range.bytes.begin()) &&
            (rest == 0 || ((bytes[whole] ^ range.bytes[whole]) & mask) == 0))
            return true;
    }
    return false;
}

}  // namespace server
