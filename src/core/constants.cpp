/*
 * Supplies the shared values that are known only at run time: a switch held for each app, which
 * callers can assign through the reference, and the store page from the device's settings.
 */
#include "core/constants.h"

#include "core/device.h"
#include "engine/core/app_local.h"
#include "platform/settings.h"

namespace Zuvo::Constants {

namespace {

struct Switches {
    bool isCustomTimeActive = true;
};
engine::AppLocal<Switches> switches;

}  // namespace

bool& IS_CUSTOM_TIME_ACTIVE() {
    return switches->isCustomTimeActive;
}

const std::string& APP_URL() {
    return Device().settings.storeUrl;
}

}  // namespace Zuvo::Constants
