/*
 * Carries out HTTP requests with libcurl, a step at each Poll. Send returns a shared response at
 * once, and the request either waits in a list until the library is loaded or becomes a Transfer,
 * which owns one easy handle. Poll starts what waited, advances the transfers, lets each pick out
 * its own completion message and drops the finished ones. The caller reads the outcome from the
 * shared response, which outlives the Transfer.
 */
#include "platform/desktop/curl_http.h"

#include <cctype>
#include <utility>

#include "platform/desktop/curl_library.h"

namespace platform {
namespace {

// 4 << 20 is 4,194,304 bytes, or 4 MiB.
constexpr std::size_t kLargestBody = 4 << 20;
constexpr long kMostRedirects = 5;
constexpr long kFirstErrorStatus = 400;

// libcurl's write callback, whose second argument, the element size, is always 1. Returning fewer
// bytes than were offered makes libcurl abort the transfer, so a body that grows too large ends as
// a ConnectionError.
std::size_t AppendBody(char* data, std::size_t, std::size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + size > kLargestBody)
        return 0;
    body.append(data, size);
    return size;
}

// Gives header names one spelling however the server wrote them: "content-type" and "CONTENT-TYPE"
// both become "Content-Type". The cast to unsigned char is needed because toupper and tolower are
// undefined for negative values.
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
    Transfer(const CurlLibrary& curl, CURLM* multi, const Waiting& request)
        : _curl(curl), _multi(multi), _easy(curl.easyInit()), _response(request.response) {
        const std::string& url = request.url;
        _curl.easySetopt(_easy, CURLOPT_URL, url.c_str());
        _curl.easySetopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        _curl.easySetopt(_easy, CURLOPT_NOBODY, request.method == HttpMethod::Head ? 1L : 0L);
        // Limits the whole transfer, redirects included; to libcurl, zero means no limit.
        _curl.easySetopt(_easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
        _curl.easySetopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        _curl.easySetopt(_easy, CURLOPT_MAXREDIRS, kMostRedirects);
        // Keeps libcurl from using signals for its timeouts, which is unsuitable in a program with
        // several threads.
        _curl.easySetopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // A proxy named in the environment could never reach the player's own server.
        if (url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:"))
            _curl.easySetopt(_easy, CURLOPT_PROXY, "");
        _curl.easySetopt(_easy, CURLOPT_WRITEFUNCTION, AppendBody);
        // libcurl keeps this bare pointer; it stays valid because the Transfer shares ownership of
        // the response.
        _curl.easySetopt(_easy, CURLOPT_WRITEDATA, &_response->body);
        _curl.multiAddHandle(_multi, _easy);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // An easy handle must leave the multi handle before it is cleaned up.
        _curl.multiRemoveHandle(_multi, _easy);
        _curl.easyCleanup(_easy);
    }

    HttpRequest GetRequest() const { return _response; }

    void Take(const CURLMsg& message) {
        // Poll offers every message to every transfer, so those of other handles are passed over
        // here.
        if (message.easy_handle != _easy || message.msg != CURLMSG_DONE)
            return;
        if (message.data.result != CURLE_OK) {
            _response->result = HttpResult::ConnectionError;
            return;
        }
        long status = 0;
        _curl.easyGetinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _response->status = static_cast<int>(status);
        // Redirects are followed first, so this is the final status: 204 gives Success, 404 gives
        // ProtocolError with its body and headers still filled in.
        _response->result = status < kFirstErrorStatus ? HttpResult::Success : HttpResult::ProtocolError;
        // The -1 asks for the headers of the last request in a redirect chain. When a name occurs
        // twice, the later value replaces the earlier one.
        for (curl_header* header = nullptr; (header = _curl.easyNextheader(_easy, CURLH_HEADER, -1, header));)
            _response->headers[Capitalise(header->name)] = header->value;
    }

private:
    const CurlLibrary& _curl;
    CURLM* _multi;
    CURL* _easy;
    std::shared_ptr<HttpResponse> _response;
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() {
    // Transfers go first, because their destructors still use the multi handle.
    _transfers.clear();
    if (!_multi)
        return;
    _curl->multiCleanup(_multi);
    _curl->globalCleanup();
}

// libcurl and its dependencies are loaded on a thread of their own at the first request rather than at
// launch, so that neither the game's start nor its first frame waits for them. Requests sent meanwhile wait.
HttpRequest CurlHttp::Send(HttpMethod method, const std::string& url, int timeoutSeconds) {
    auto response = std::make_shared<HttpResponse>();
    if (_hasFailed)
        response->result = HttpResult::ConnectionError;
    else if (_multi)
        _transfers.emplace_back(*_curl, _multi, Waiting{method, url, timeoutSeconds, response});
    else
        _waiting.push_back({method, url, timeoutSeconds, response});
    if (!_multi && !_hasFailed && !_loading.valid())
        _loading = std::async(std::launch::async, LoadCurl);
    return response;
}

void CurlHttp::Start() {
    // Waiting for zero seconds only asks whether loading has finished, so Poll is not held up.
    const bool isLoaded =
        _loading.valid() && _loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (_multi || !isLoaded)
        return;
    _curl = _loading.get();
    _hasFailed = !_curl;
    if (_curl) {
        _curl->globalInit(CURL_GLOBAL_DEFAULT);
        _multi = _curl->multiInit();
    }
    for (const Waiting& request : std::exchange(_waiting, {})) {
        if (_curl)
            _transfers.emplace_back(*_curl, _multi, request);
        else
            request.response->result = HttpResult::ConnectionError;
    }
}

void CurlHttp::Poll() {
    Start();
    if (_transfers.empty())
        return;
    int count = 0;
    _curl->multiPerform(_multi, &count);
    while (const CURLMsg* message = _curl->multiInfoRead(_multi, &count)) {
        for (Transfer& transfer : _transfers)
            transfer.Take(*message);
    }
    // Done only after all messages are read, because removing a handle invalidates the message
    // that libcurl returned for it.
    _transfers.remove_if([](const Transfer& transfer) { return transfer.GetRequest()->IsDone(); });
}

}  // namespace platform
