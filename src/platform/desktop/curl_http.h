#pragma once

#include <list>

#include "platform/http.h"

namespace platform {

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

    void* _multi;
    std::list<Transfer> _transfers;
};

}  // namespace platform
