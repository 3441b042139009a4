#pragma once

#include "core/behaviour.h"
#include "platform/analytics.h"

namespace Zuvo::Plugins_Firebase {

// Starts the second event service and passes events to it.
class FirebaseAnalyticsManager : public CustomBehaviour {
public:
    void Init();
    void LogGameStart();

    void Log_Event(const std::string& name, const platform::EventParameters& parameters);
    void LogEvent(const std::string& name, const platform::EventParameters& parameters = {});
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
    void LogEvent(const std::string& name, const std::string& parameterName, int value);
    // The service takes each key once: the first entry of a key counts.
    static platform::EventParameters ConvertToArrayOfParameters(const platform::EventParameters& entries);
};

}  // namespace Zuvo::Plugins_Firebase
