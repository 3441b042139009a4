#include "rooms/address.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace rooms {
namespace {

std::string GetPart(CURLU* url, CURLUPart which) {
    char* part = nullptr;
    const std::string text = curl_url_get(url, which, &part, 0) == CURLUE_OK ? part : "";
    curl_free(part);
    return text;
}

}  // namespace

std::string Address::GetAuthority() const {
    return (host.find(':') == std::string::npos ? host : "[" + host + "]") + ":" + port;
}

std::string Address::GetHttpUrl() const {
    return (isSecure ? "https://" : "http://") + GetAuthority();
}

Address ParseAddress(const std::string& text) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    const std::string whole = text.find("://") == std::string::npos ? "ws://" + text : text;
    const bool isUrl = curl_url_set(url.get(), CURLUPART_URL, whole.c_str(),
                                    CURLU_NON_SUPPORT_SCHEME | CURLU_DISALLOW_USER) == CURLUE_OK;
    const std::string scheme = GetPart(url.get(), CURLUPART_SCHEME);
    Address address{scheme == "wss" || scheme == "https", GetPart(url.get(), CURLUPART_HOST),
                    GetPart(url.get(), CURLUPART_PORT)};
    if (!isUrl || !(address.isSecure || scheme == "ws" || scheme == "http") ||
        GetPart(url.get(), CURLUPART_PATH) != "/")
        throw std::invalid_argument("Not a server address: " + text);
    if (address.host.starts_with('['))
        address.host = address.host.substr(1, address.host.size() - 2);
    if (address.port.empty())
        address.port = address.isSecure ? "443" : "80";
    return address;
}

}  // namespace rooms
