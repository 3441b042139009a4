#pragma once

#include <functional>
#include <string>

#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/services.h"

namespace platform {

// Lets a sink keep analytics and crash reports apart; the line itself goes to the same function
// either way.
enum class ReportStream { Analytics, Crashes };

// Turns reports into JSON lines: {"time", "service", "type", ...}. Nothing leaves the device.
class ReportWriter {
public:
    using Sink = std::function<void(ReportStream, const std::string& line)>;
    // Only declared, which is enough for passing it by reference. Code that builds an Entry needs
    // the definition in the source file.
    struct Entry;

    // The clock is kept by reference and must outlive the writer, while the sink is owned.
    ReportWriter(const Clock& clock, Sink sink) : _clock(clock), _sink(std::move(sink)) {}
    // Calls the sink before it returns; nothing is buffered here.
    void Write(ReportStream stream, const char* service, const char* type, const Entry& entry) const;

private:
    const Clock& _clock;
    Sink _sink;
};

// Reports nothing before StartSession. LogEvent tells its caller so with SessionNotStarted, while
// the other calls drop their report in silence.
class ReportedSessionAnalytics : public SessionAnalytics {
public:
    explicit ReportedSessionAnalytics(const ReportWriter& writer) : _writer(writer) {}

    void StartSession(const std::string& apiKey, const SessionOptions& options) override;
    void SetUserId(const std::string& id) override;
    RecordStatus LogEvent(const std::string& name, const EventParameters& parameters, bool timed) override;
    void EndTimedEvent(const std::string& name, const EventParameters& parameters) override;

private:
    void Write(const char* type, const ReportWriter::Entry& entry) const;

    // Shared with the other services and not owned, so the writer must be built first and live
    // longer.
    const ReportWriter& _writer;
    bool _isStarted = false;
};

// Collection is off until it is enabled, and can be turned off again. What is reported while it is
// off is dropped, not kept for later.
class ReportedEventAnalytics : public EventAnalytics {
public:
    explicit ReportedEventAnalytics(const ReportWriter& writer) : _writer(writer) {}

    void SetCollectionEnabled(bool enabled) override { _isEnabled = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void SetSessionTimeout(int seconds) override;
    void LogEvent(const std::string& name, const EventParameters& parameters) override;

private:
    void Write(const char* type, const ReportWriter::Entry& entry) const;

    const ReportWriter& _writer;
    bool _isEnabled = false;
};

// Drops events until Initialize, which cannot be undone on the same object.
class ReportedDesignAnalytics : public DesignAnalytics {
public:
    explicit ReportedDesignAnalytics(const ReportWriter& writer) : _writer(writer) {}

    void Initialize() override { _isInitialized = true; }
    // Without a value, the line has no value field, which differs from a value of 0.
    void DesignEvent(const std::string& id, std::optional<float> value, const ExtraFields& extra) override;
    void ProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names,
                          std::optional<int> score, const ExtraFields& extra) override;
    void ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                       const std::string& itemType, const std::string& itemId) override;

private:
    void Write(const char* type, const ReportWriter::Entry& entry) const;

    const ReportWriter& _writer;
    bool _isInitialized = false;
};

// Writes from the start, with no call needed before.
class ReportedCrashes : public CrashReporter {
public:
    explicit ReportedCrashes(const ReportWriter& writer) : _writer(writer) {}

    // Writes no line of its own; the id goes into the reports that follow.
    void SetUserId(const std::string& id) override { _userId = id; }
    void Log(const std::string& line) override;
    void ReportNonFatal(const std::string& error) override;

private:
    const ReportWriter& _writer;
    std::string _userId;
};

}  // namespace platform
