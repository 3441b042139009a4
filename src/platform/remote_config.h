#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace platform {

using ConfigTexts = std::map<std::string, std::string>;

enum class FetchOutcome { Completed, Failed, Cancelled };
enum class FetchStatus { Pending, Success, Failure };
enum class FetchFailureReason { Unspecified, Throttled, Error };

struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::Unspecified;
    std::int64_t throttledUntilUtcMillis = 0;
};

// Texts that an operator can change without a release. Completions arrive on the main loop.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual void SetDefaults(ConfigTexts defaults, std::function<void()> done) = 0;
    // Asks the server, unless the last answer is younger than the cache age.
    virtual void Fetch(int cacheAgeSeconds, std::function<void(FetchOutcome)> done) = 0;
    // Makes the fetched texts the ones that GetString reads.
    virtual void Activate(std::function<void()> done) = 0;
    // The activated text, else the default, else an empty text.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual FetchInfo GetLastFetch() const = 0;
};

}  // namespace platform
