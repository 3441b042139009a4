/*
 * Checks the in-memory device's requests, remote texts and notifications on a virtual clock. Time
 * moves only when a test advances it, and Pass follows each advance with a poll so that the
 * running platform acts on it. The world and the device outlive a launch, which lets a test
 * relaunch and see what was kept.
 */
#include <gmock/gmock.h>

#include "platform/memory/memory_device.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr std::int64_t kStart = 1'803'891'600'000;  // 1 March 2027, 09:00 UTC
constexpr std::int64_t kHour = 3'600'000;

class ServicesTest : public testing::Test {
protected:
    void Pass(std::int64_t millis) {
        // The world's clock advances in microseconds, so Pass(1) moves it by 1000.
        world.Advance(millis * 1000);
        run->poll();
    }

    VirtualWorld world{kStart};
    MemoryDevice device{world, {.serverUrl = "http://server"}, 1};
    Platform* run = &device.Launch();
};

TEST_F(ServicesTest, RequestsFollowTheNetworkConditions) {
    device.network.delayMillis = 1000;
    const HttpRequest patient = run->http.Send(HttpMethod::Head, "http://server/", 5);
    const HttpRequest hasty = run->http.Send(HttpMethod::Head, "http://server/", 1);
    // With a delay of 1000 the answer takes 2000 ms in all: at 1999 the patient request still
    // waits, and the hasty one has run past its limit of 1 second.
    Pass(1999);
    EXPECT_FALSE(patient->IsDone());
    EXPECT_EQ(hasty->result, HttpResult::ConnectionError);
    Pass(1);
    EXPECT_EQ(patient->headers.at("Date"), "Mon, 01 Mar 2027 09:00:02 GMT");

    const HttpRequest cut = run->http.Send(HttpMethod::Head, "http://server/", 5);
    device.network.isOn = false;
    Pass(1);
    EXPECT_EQ(cut->result, HttpResult::ConnectionError);
}

TEST_F(ServicesTest, FetchedTextsCountOnlyOnceActivatedAndOutliveAFailedFetch) {
    RemoteConfig& config = run->remoteConfig;
    std::vector<FetchOutcome> outcomes;
    const auto fetch = [&](int cacheAgeSeconds) {
        config.Fetch(cacheAgeSeconds, [&](FetchOutcome outcome) { outcomes.push_back(outcome); });
        Pass(1000);
    };
    world.configOverrides = {{"a", "remote"}};
    config.SetDefaults({{"a", "default a"}, {"b", "default b"}}, [] {});
    fetch(0);
    EXPECT_EQ(config.GetString("a"), "default a");

    world.isServerUp = false;
    // The server is down, but the texts fetched a second ago are younger than 60 seconds, so this
    // fetch completes. The next accepts no age at all and fails, leaving the earlier texts to be
    // activated.
    fetch(60);
    fetch(0);
    config.Activate([] {});
    EXPECT_THAT(outcomes,
                ElementsAre(FetchOutcome::Completed, FetchOutcome::Completed, FetchOutcome::Failed));
    EXPECT_EQ(config.GetString("a"), "remote");
    EXPECT_EQ(config.GetString("b"), "default b");
}

TEST_F(ServicesTest, TheNotificationScheduleRepeatsCancelsAndSurvivesAKill) {
    run->notifications.Send({.title = "daily", .fireUtcMillis = kStart - kHour, .repeatMillis = 24 * kHour});
    run->notifications.Send({.title = "missed", .fireUtcMillis = kStart + kHour});
    run->notifications.Send({.title = "once", .fireUtcMillis = kStart + 3 * kHour});
    const int cancelled =
        run->notifications.Send({.title = "cancelled", .fireUtcMillis = kStart + 3 * kHour});
    Pass(1);
    run->preferences.Commit();

    // Moves the clock without a poll, so the one due at one hour passes while nothing runs, and it
    // is not shown later.
    world.Advance(2 * kHour * 1000);
    run = &device.Launch();
    run->notifications.Cancel(cancelled);
    // These polls run from hour 2 to hour 50. "once" falls due at hour 3, and "daily", counted
    // from hour -1 in steps of 24, at hours 23 and 47.
    for (int hour = 0; hour < 48; ++hour)
        Pass(kHour);
    const auto titled = [](const char* title) { return Field(&Notification::title, title); };
    EXPECT_THAT(device.system.shownNotifications,
                ElementsAre(titled("once"), titled("daily"), titled("daily")));
}

}  // namespace
}  // namespace platform
