/*
 * Passes a device id, log lines and caught exceptions to the device's crash reporter, and throws
 * on request to exercise the uncaught path.
 */
#include "services/start_up/firebase_crashlytics_manager.h"

#include "core/device.h"
#include "platform/services.h"
#include "platform/system.h"

namespace Zuvo::Plugins_Firebase {

void FirebaseCrashlyticsManager::Init() {
    Device().crashReporter.SetUserId(Device().system.GetDeviceId());
}

void FirebaseCrashlyticsManager::ThrowUncaughtException() {
    throw std::logic_error("Uncaught exception created from UI.");
}

void FirebaseCrashlyticsManager::LogCaughtException() {
    LogCaughtException(std::logic_error("This exception should be caught"));
}

// Just the text of what() is passed on, so two exception types with the same message look alike to
// the reporter.
void FirebaseCrashlyticsManager::LogCaughtException(const std::exception& error) {
    Device().crashReporter.ReportNonFatal(error.what());
}

void FirebaseCrashlyticsManager::WriteCustomLog(const std::string& text) {
    Device().crashReporter.Log(text);
}

}  // namespace Zuvo::Plugins_Firebase
