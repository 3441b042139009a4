#include "platform/desktop/curl_http.h"

#include <curl/curl.h>

#include <cctype>

namespace platform {
namespace {

constexpr std::size_t kLargestBody = 4 << 20;
constexpr long kMostRedirects = 5;
constexpr long kFirstErrorStatus = 400;

std::size_t AppendBody(char* data, std::size_t, std::size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + size > kLargestBody)
        return 0;
    body.append(data, size);
    return size;
}

std::string Capitalise(std::string name) {
    bool startsWord = true;
    for (char& letter : name) {
        const auto code = static_cast<unsigned char>(letter);
        letter = static_cast<char>(startsWord ? std::toupper(code) : std::tolower(code));
        startsWord = letter == '-';
    }
    return name;
}

}  // namespace

class CurlHttp::Transfer {
public:
    Transfer(CURLM* multi, HttpMethod method, const std::string& url, int timeoutSeconds) : _multi(multi) {
        curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_NOBODY, method == HttpMethod::Head ? 1L : 0L);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // A proxy named in the environment could never reach the player's own server.
        if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:"))
            curl_easy_setopt(_easy, CURLOPT_PROXY, "");
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_response->body);
        curl_multi_add_handle(_multi, _easy);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
    }

    HttpRequest GetRequest() const { return _response; }

    void Take(const CURLMsg& message) {
        if (message.easy_handle != _easy || message.msg != CURLMSG_DONE)
            return;
        if (message.data.result != CURLE_OK) {
            _response->result = HttpResult::ConnectionError;
            return;
        }
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response->status = static_cast<int>(status);
        _response->result = status < kFirstErrorStatus ? HttpResult::Success : HttpResult::ProtocolError;
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy, CURLH_HEADER, -1, header));)
            _response->headers[Capitalise(header->name)] = header->value;
    }

private:
    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    std::shared_ptr<HttpResponse> _response = std::make_shared<HttpResponse>();
};

CurlHttp::CurlHttp() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

HttpRequest CurlHttp::Send(HttpMethod method, const std::string& url, int timeoutSeconds) {
    return _transfers.emplace_back(_multi, method, url, timeoutSeconds).GetRequest();
}

void CurlHttp::Poll() {
    if (_transfers.empty())
        return;
    int count = 0;
    curl_multi_perform(_multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        for (Transfer& transfer : _transfers)
            transfer.Take(*message);
    }
    _transfers.remove_if([](const Transfer& transfer) { return transfer.GetRequest()->IsDone(); });
}

}  // namespace platform
