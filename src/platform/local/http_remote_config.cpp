/*
 * Fetches configuration from one URL and serves it in two stages: an answer lands in _fetched, and
 * only Activate copies it to _active, where GetString looks. Fetch sends the request, and Poll
 * must be called repeatedly to notice its end and tell those who wait.
 */
#include "platform/local/http_remote_config.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr int kTimeoutSeconds = 10;
constexpr int kTooManyRequests = 429;
constexpr std::int64_t kThrottleMillis = 60'000;

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(Http& http, const Clock& clock, CallQueue& calls, std::string url)
    : _http(http), _clock(clock), _calls(calls), _url(std::move(url)) {}

void HttpRemoteConfig::SetDefaults(ConfigTexts defaults, std::function<void()> done) {
    _defaults = std::move(defaults);
    _calls.Post(std::move(done));
}

void HttpRemoteConfig::Fetch(int cacheAgeSeconds, std::function<void(FetchOutcome)> done) {
    // With an age of 3600, an answer taken 1000 seconds ago still serves and no request is sent.
    // Only successes set this time, so a failure never counts as fresh.
    if (_fetchedAtUptimeMillis &&
        _clock.GetUptimeMillis() - *_fetchedAtUptimeMillis < cacheAgeSeconds * std::int64_t{1000}) {
        _calls.Post([done = std::move(done)] { done(FetchOutcome::Completed); });
        return;
    }
    // A Fetch during another replaces its request, and the newer answer then completes both
    // callers.
    _waiting.push_back(std::move(done));
    _request = _http.Send(HttpMethod::Get, _url, kTimeoutSeconds);
}

void HttpRemoteConfig::Activate(std::function<void()> done) {
    _active = _fetched;
    _calls.Post(std::move(done));
}

std::string HttpRemoteConfig::GetString(const std::string& key) const {
    // Activated values win over defaults; a key in neither gives an empty string.
    for (const ConfigTexts* texts : {&_active, &_defaults}) {
        if (const auto found = texts->find(key); found != texts->end())
            return found->second;
    }
    return {};
}

void HttpRemoteConfig::Poll() {
    if (!_request || !_request->IsDone())
        return;
    _lastFetch = TakeAnswer(*std::exchange(_request, nullptr));
    const bool succeeded = _lastFetch.status == FetchStatus::Success;
    // The list is emptied before the callbacks run, so one of them may call Fetch again and wait
    // for the next answer.
    for (const auto& done : std::exchange(_waiting, {}))
        done(succeeded ? FetchOutcome::Completed : FetchOutcome::Failed);
}

FetchInfo HttpRemoteConfig::TakeAnswer(const HttpResponse& response) {
    // Tested first, since the general failure below would hide that the server asked for a pause.
    if (response.status == kTooManyRequests)
        return {FetchStatus::Failure, FetchFailureReason::Throttled, _clock.GetUtcMillis() + kThrottleMillis};
    // With false, malformed text gives a discarded value, which is no object, instead of an
    // exception.
    const auto json = nlohmann::json::parse(response.body, nullptr, false);
    if (response.result != HttpResult::Success || !json.is_object())
        return {FetchStatus::Failure, FetchFailureReason::Error};

    // Reached only with a good answer, so a failed fetch leaves the earlier values in place.
    _fetched.clear();
    for (const auto& [key, text] : json.items()) {
        if (text.is_string())
            _fetched[key] = text.get<std::string>();
    }
    _fetchedAtUptimeMillis = _clock.GetUptimeMillis();
    return {FetchStatus::Success};
}

}  // namespace platform
