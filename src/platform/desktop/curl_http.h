#pragma once

#include <future>
#include <list>
#include <vector>

#include "platform/http.h"

namespace platform {

struct CurlLibrary;

// HTTP through libcurl's multi interface: nothing blocks, and requests advance in Poll.
class CurlHttp : public Http {
public:
    CurlHttp();
    CurlHttp(const CurlHttp&) = delete;
    ~CurlHttp() override;

    HttpRequest Send(HttpMethod method, const std::string& url, int timeoutSeconds) override;
    // A desktop can always reach a server of its own, so only a request can tell more.
    Reachability GetReachability() const override { return Reachability::LocalAreaNetwork; }

    void Poll();

private:
    class Transfer;
    struct Waiting {
        HttpMethod method;
        std::string url;
        int timeoutSeconds;
        std::shared_ptr<HttpResponse> response;
    };

    // Once libcurl is loaded, starts the requests that waited for it, or fails them if it cannot be had.
    void Start();

    std::future<const CurlLibrary*> _loading;
    const CurlLibrary* _curl = nullptr;
    void* _multi = nullptr;
    bool _hasFailed = false;
    std::vector<Waiting> _waiting;
    std::list<Transfer> _transfers;
};

}  // namespace platform
