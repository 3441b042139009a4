#pragma once

#include <string>

namespace rooms {

struct Address {
    bool isSecure = false;
    // An IPv6 address comes without its brackets.
    std::string host;
    std::string port;

    std::string GetAuthority() const;
    // Where the same server answers HEAD and GET, without a closing slash.
    std::string GetHttpUrl() const;
};

// Reads "HOST:PORT", or a ws, wss, http or https URL with no path. Throws std::invalid_argument.
Address ParseAddress(const std::string& text);

}  // namespace rooms
