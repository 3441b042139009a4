#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };
enum class ServiceLogLevel { Verbose, Info, Warning, Error };

// What the outside services share: the check that they can run here, and their log level.
class Services {
public:
    virtual ~Services() = default;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual std::string GetDefaultApp() const = 0;
    virtual void SetLogLevel(ServiceLogLevel level) = 0;
};

class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Log(const std::string& line) = 0;
    virtual void ReportNonFatal(const std::string& error) = 0;
};

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

class Push {
public:
    virtual ~Push() = default;
    // Both are called on the main loop.
    virtual void Subscribe(std::function<void(const std::string& token)> onToken,
                           std::function<void(const PushMessage&)> onMessage) = 0;
};

}  // namespace platform
