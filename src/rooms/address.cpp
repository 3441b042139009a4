/*
 * Turns the text of a server address into a security flag, a host and a port, and writes them back
 * as an authority or an HTTP URL. ParseAddress cuts off the scheme and the path, and
 * SplitAuthority checks and separates what remains. Brackets around an IPv6 host are dropped on
 * reading and restored on writing.
 */
#include "rooms/address.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace rooms {
namespace {

constexpr int kLargestPort = 65535;

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // The letters pass as unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
    return lower;
}

bool IsHostLetter(unsigned char letter) {
    return std::isalnum(letter) || letter == '-' || letter == '.' || letter == '_';
}

bool IsPort(std::string_view text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The end check refuses "80x", which from_chars reads as 80, and the sign check refuses "-1",
    // which it reads without an error.
    return !text.empty() && error == std::errc() && end == text.data() + text.size() && port >= 0 &&
           port <= kLargestPort;
}

// Splits "host:port", "[v6]:port", "host" or "[v6]" into the host, without brackets, and the port.
// False when the host has letters that no host name or address has.
bool SplitAuthority(std::string_view authority, std::string& host, std::string& port) {
    std::string_view rest;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos)
            return false;
        host = authority.substr(1, close - 1);
        rest = authority.substr(close + 1);
        if (host.empty() || !std::all_of(host.begin(), host.end(), [](unsigned char letter) {
                return std::isxdigit(letter) || letter == ':' || letter == '.';
            }))
            return false;
    } else {
        const std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        // Keeps the colon, so "host:80" leaves ":80", the same form as after a bracket. A bare
        // "::1" gives an empty host and "fe80::1" gives the port ":1", so both are refused without
        // brackets.
        rest = colon == std::string_view::npos ? "" : authority.substr(colon);
        if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostLetter))
            return false;
    }
    if (rest.empty())
        return true;
    if (!rest.starts_with(':'))
        return false;
    // An empty port after the colon, as in "host:", fails in IsPort, whereas no colon at all
    // leaves the port for ParseAddress to fill in.
    port = rest.substr(1);
    return IsPort(port);
}

}  // namespace

std::string Address::GetAuthority() const {
    return (host.find(':') == std::string::npos ? host : "[" + host + "]") + ":" + port;
}

std::string Address::GetHttpUrl() const {
    return (isSecure ? "https://" : "http://") + GetAuthority();
}

Address ParseAddress(const std::string& text) {
    const std::size_t schemeEnd = text.find("://");
    const std::string scheme = schemeEnd == std::string::npos ? "ws" : ToLower(text.substr(0, schemeEnd));
    std::string_view rest(text);
    if (schemeEnd != std::string::npos)
        rest.remove_prefix(schemeEnd + 3);
    // Only the root path: anything after the authority but one slash is refused.
    const std::string_view authority = rest.substr(0, rest.find('/'));
    const std::string_view path = rest.substr(authority.size());
    Address address{scheme == "wss" || scheme == "https", "", ""};
    const bool isKnownScheme = address.isSecure || scheme == "ws" || scheme == "http";
    const bool isRoot = path.empty() || path == "/";
    if (!isKnownScheme || !isRoot || !SplitAuthority(authority, address.host, address.port))
        throw std::invalid_argument("Not a server address: " + text);
    if (address.port.empty())
        address.port = address.isSecure ? "443" : "80";
    return address;
}

}  // namespace rooms
