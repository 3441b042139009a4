/*
 * Turns calls on the analytics and crash interfaces into single JSON lines for the sink. Each
 * service packs its arguments into an Entry, and ReportWriter::Write adds the time, service and
 * type and leaves out empty values. The three analytics services first pass through a private
 * Write of their own, which drops the report until the service has been started, enabled or
 * initialized. Crash reports have no such switch.
 */
#include "platform/local/reports.h"

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::ordered_json;

// Defined here so that the header need not include the JSON library. The fields keep the order in
// which they are listed.
struct ReportWriter::Entry {
    // Not explicit, so that callers can pass a braced list, or {} for no fields.
    Entry(std::initializer_list<std::pair<const char*, Json>> list) : fields(list) {}
    std::vector<std::pair<const char*, Json>> fields;
};

namespace {

Json ToJson(const EventParameters& parameters) {
    Json object = Json::object();
    for (const auto& [key, value] : parameters)
        object[key] = value;
    return object;
}

// A missing value becomes null, which ReportWriter::Write then leaves out.
template <class T>
Json ToJson(const std::optional<T>& value) {
    return value ? Json(*value) : Json();
}

}  // namespace

void ReportWriter::Write(ReportStream stream, const char* service, const char* type,
                         const Entry& entry) const {
    // The ordered JSON type keeps these three at the front of the line.
    Json line = {{"time", _clock.GetUtcMillis()}, {"service", service}, {"type", type}};
    for (const auto& [key, value] : entry.fields) {
        // Null, and arrays and objects without elements, count as empty here. A string does not,
        // even one without characters, and neither does the number 0, so both are written.
        if (!value.empty())
            line[key] = value;
    }
    // An indent of -1 keeps the report on one line. Text that is not valid UTF-8 gets replacement
    // characters, where the default handler would throw.
    _sink(stream, line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void ReportedSessionAnalytics::Write(const char* type, const ReportWriter::Entry& entry) const {
    if (_isStarted)
        _writer.Write(ReportStream::Analytics, "session", type, entry);
}

// The key stays out of the file.
void ReportedSessionAnalytics::StartSession(const std::string&, const SessionOptions&) {
    // Set before the write, which would otherwise drop the start line itself.
    _isStarted = true;
    Write("start", {});
}

void ReportedSessionAnalytics::SetUserId(const std::string& id) {
    Write("user", {{"id", id}});
}

RecordStatus ReportedSessionAnalytics::LogEvent(const std::string& name, const EventParameters& parameters,
                                                bool timed) {
    // No duration is measured here. The start and the end are separate lines, to be matched by
    // name and compared by their times.
    Write(timed ? "timedEvent" : "event", {{"name", name}, {"parameters", ToJson(parameters)}});
    // The status follows from the same flag that decides whether Write passes the report on.
    return _isStarted ? RecordStatus::Recorded : RecordStatus::SessionNotStarted;
}

void ReportedSessionAnalytics::EndTimedEvent(const std::string& name, const EventParameters& parameters) {
    Write("timedEventEnd", {{"name", name}, {"parameters", ToJson(parameters)}});
}

void ReportedEventAnalytics::Write(const char* type, const ReportWriter::Entry& entry) const {
    if (_isEnabled)
        _writer.Write(ReportStream::Analytics, "events", type, entry);
}

void ReportedEventAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Write("property", {{"name", name}, {"value", value}});
}

void ReportedEventAnalytics::SetUserId(const std::string& id) {
    Write("user", {{"id", id}});
}

void ReportedEventAnalytics::SetSessionTimeout(int seconds) {
    // The value is only reported; no timeout is kept here.
    Write("sessionTimeout", {{"seconds", seconds}});
}

void ReportedEventAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    Write("event", {{"name", name}, {"parameters", ToJson(parameters)}});
}

void ReportedDesignAnalytics::Write(const char* type, const ReportWriter::Entry& entry) const {
    if (_isInitialized)
        _writer.Write(ReportStream::Analytics, "design", type, entry);
}

void ReportedDesignAnalytics::DesignEvent(const std::string& id, std::optional<float> value,
                                          const ExtraFields& extra) {
    Write("design", {{"id", id}, {"value", ToJson(value)}, {"fields", ToJson(extra.fields)}});
}

void ReportedDesignAnalytics::ProgressionEvent(ProgressionStatus status,
                                               const std::vector<std::string>& names,
                                               std::optional<int> score, const ExtraFields& extra) {
    // Indexed by the number of the status, so the names must stand in the order of
    // ProgressionStatus, and a new status needs a name here.
    constexpr const char* kStatusNames[] = {"Start", "Complete", "Fail"};
    // Without a score or extra fields, the line has just the status and the names, if there are
    // any.
    Write("progression", {{"status", kStatusNames[static_cast<int>(status)]},
                          {"names", names},
                          {"score", ToJson(score)},
                          {"fields", ToJson(extra.fields)}});
}

void ReportedDesignAnalytics::ResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                            const std::string& itemType, const std::string& itemId) {
    // Whatever is not Source is written as Sink.
    Write("resource", {{"flow", flow == ResourceFlow::Source ? "Source" : "Sink"},
                       {"currency", currency},
                       {"amount", amount},
                       {"itemType", itemType},
                       {"itemId", itemId}});
}

void ReportedCrashes::Log(const std::string& line) {
    // The user is added to each line as it is set at that moment. Before SetUserId it is an empty
    // string, which is still written.
    _writer.Write(ReportStream::Crashes, "crashes", "log", {{"user", _userId}, {"text", line}});
}

void ReportedCrashes::ReportNonFatal(const std::string& error) {
    _writer.Write(ReportStream::Crashes, "crashes", "nonFatal", {{"user", _userId}, {"text", error}});
}

}  // namespace platform
