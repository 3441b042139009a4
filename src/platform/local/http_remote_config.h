/*
 * Declares remote configuration that is filled over HTTP and moved on by Poll. The HTTP client,
 * clock and queue are held by reference and must outlive it.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/http.h"
#include "platform/local/call_queue.h"
#include "platform/remote_config.h"

namespace platform {

// Remote configuration as our server offers it: one JSON object of key to text.
class HttpRemoteConfig : public RemoteConfig {
public:
    HttpRemoteConfig(Http& http, const Clock& clock, CallQueue& calls, std::string url);

    void SetDefaults(ConfigTexts defaults, std::function<void()> done) override;
    void Fetch(int cacheAgeSeconds, std::function<void(FetchOutcome)> done) override;
    void Activate(std::function<void()> done) override;
    std::string GetString(const std::string& key) const override;
    FetchInfo GetLastFetch() const override { return _lastFetch; }

    // Without this call, a Fetch that went to the network never completes.
    void Poll();

private:
    FetchInfo TakeAnswer(const HttpResponse& response);

    Http& _http;
    const Clock& _clock;
    CallQueue& _calls;
    std::string _url;
    ConfigTexts _defaults;
    // The latest good answer, which GetString does not see before Activate.
    ConfigTexts _fetched;
    ConfigTexts _active;
    FetchInfo _lastFetch;
    // Empty until the first success, so until then each Fetch goes to the network.
    std::optional<std::int64_t> _fetchedAtUptimeMillis;
    // Null when no fetch is under way.
    HttpRequest _request;
    std::vector<std::function<void(FetchOutcome)>> _waiting;
};

}  // namespace platform
