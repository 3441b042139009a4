#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Text parameters, in the order in which they were added.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

struct SessionOptions {
    bool crashReporting = false;
    bool verboseLogging = false;
    bool performanceMetrics = false;
    bool messaging = false;
};

enum class RecordStatus { Recorded, SessionNotStarted };

// The first event service: named events inside a session opened with a key.
class SessionAnalytics {
public:
    virtual ~SessionAnalytics() = default;
    virtual void StartSession(const std::string& apiKey, const SessionOptions& options) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual RecordStatus LogEvent(const std::string& name, const EventParameters& parameters, bool timed) = 0;
    virtual void EndTimedEvent(const std::string& name, const EventParameters& parameters) = 0;
};

// The second event service: named events and user properties.
class EventAnalytics {
public:
    static constexpr const char* kSignUpMethodProperty = "sign_up_method";

    virtual ~EventAnalytics() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetSessionTimeout(int seconds) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

enum class ResourceFlow { Source, Sink };
enum class ProgressionStatus { Start, Complete, Fail };

struct ExtraFields {
    EventParameters fields;
    // Whether they add to the service's common fields or replace them.
    bool merge = false;
};

// Design events (an id of parts joined by colons), progression and currency flows.
class DesignAnalytics {
public:
    virtual ~DesignAnalytics() = default;
    virtual void Initialize() = 0;
    virtual void DesignEvent(const std::string& id, std::optional<float> value, const ExtraFields& extra) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names,
                                  std::optional<int> score, const ExtraFields& extra) = 0;
    virtual void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId) = 0;
};

}  // namespace platform
