/*
 * Declares the owner of the Flurry session and of the stored user id. Init must run before events
 * are logged, since it starts the session that they belong to.
 */
#pragma once

#include "core/behaviour.h"
#include "platform/analytics.h"

namespace Zuvo::Plugins::Analytics {

// Starts the first event service, and keeps the game's analytics user id.
class FlurryManager : public Component {
public:
    // Preference key of the id. Changing it would make each existing player look new at the next
    // Init.
    static constexpr const char* USER_ID = "flurry_user_id";

    void Init();

    // Init takes an empty answer to mean that no id has been stored yet.
    std::string GetUserId() const;
    void SetUserId(const std::string& id);

    // Returns the service's status, which AnalyticsManager checks for a session that has not
    // started.
    platform::RecordStatus LogEvent(const std::string& name,
                                    const platform::EventParameters& parameters = {});
    platform::RecordStatus LogTimedEvent(const std::string& name, bool timed);
    platform::RecordStatus LogTimedEvent(const std::string& name, const platform::EventParameters& parameters,
                                         bool timed);
    void EndTimedEvent(const std::string& name, const platform::EventParameters& parameters = {});

    std::string FLURRY_API_KEY;

private:
    void ReportUser(const std::string& eventName) const;
};

}  // namespace Zuvo::Plugins::Analytics
