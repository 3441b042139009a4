#pragma once

#include <exception>

#include "core/behaviour.h"

namespace Zuvo::Plugins_Firebase {

// Names the device to the crash reporter, and offers ways to try it out.
class FirebaseCrashlyticsManager : public CustomBehaviour {
public:
    void Init();
    void ThrowUncaughtException();
    void LogCaughtException();
    void LogCaughtException(const std::exception& error);
    void WriteCustomLog(const std::string& text);
    void DebugLog(const std::string&) {}
};

}  // namespace Zuvo::Plugins_Firebase
