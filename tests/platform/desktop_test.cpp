/*
 * Runs the desktop device against real surroundings: a server process, the sound files through
 * SDL_mixer, a report file on disk and a notification daemon. Each test gets its platform from
 * Launch and then drives it by polling, which is how answers, callbacks and due notifications come
 * through.
 */
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <fstream>

#include "platform/desktop/desktop_device.h"
#include "support/child_process.h"
#include "support/notification_daemon.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using testing::HasSubstr;

class DesktopTest : public testing::Test {
protected:
    Platform& Launch(const std::string& serverUrl = "") {
        // SDL reads this when its audio starts, so it has to be set before the device is made; the
        // tests then need no sound card.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return device.emplace(dataFolder, DADOVA_AUDIO, Settings{.serverUrl = serverUrl}).GetPlatform();
    }

    HttpResponse Await(const HttpRequest& request) {
        // Returns a copy of the response, so callers can pass in a request they do not keep.
        while (!request->IsDone())
            device->GetPlatform().poll();
        return *request;
    }

    TempFolder folder;
    DataFolder dataFolder{folder.GetPath()};
    // Declared last and so destroyed first, while the folders it was given still exist.
    std::optional<DesktopDevice> device;
};

TEST_F(DesktopTest, TimeAndConfigurationComeFromARealServer) {
    ServerProcess server(DADOVA_SERVER);
    const std::string url = "http" + server.url.substr(server.url.find(':'));
    Platform& platform = Launch(url);
    EXPECT_THAT(Await(platform.http.Send(HttpMethod::Head, url, 60)).headers.at("Date"),
                testing::EndsWith(" GMT"));
    // A server that answers with an error is told apart from one that cannot be reached, which is
    // a ConnectionError.
    EXPECT_EQ(Await(platform.http.Send(HttpMethod::Get, url + "/nothing", 60)).result,
              HttpResult::ProtocolError);
    EXPECT_EQ(Await(platform.http.Send(HttpMethod::Get, "file:///etc/passwd", 60)).result,
              HttpResult::ConnectionError);

    bool isActive = false;
    platform.remoteConfig.Fetch(
        0, [&](FetchOutcome) { platform.remoteConfig.Activate([&] { isActive = true; }); });
    while (!isActive)
        platform.poll();
    EXPECT_THAT(platform.remoteConfig.GetString("tutorial"), HasSubstr("isTutorialActive"));

    server.Stop(SIGKILL);
    EXPECT_EQ(Await(platform.http.Send(HttpMethod::Head, url, 60)).result, HttpResult::ConnectionError);
}

TEST_F(DesktopTest, EverySoundLoadsAndStoppingOldMusicLeavesTheNewPlaying) {
    Audio& audio = Launch().audio;
    for (const auto& file : std::filesystem::directory_iterator(DADOVA_AUDIO "/sfx"))
        audio.Start(audio.CreateInstance("sfx/" + file.path().stem().string()));
    EXPECT_THAT([&] { audio.CreateInstance("sfx/missing"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("sfx/missing")));

    const AudioInstance home = audio.CreateInstance("music/home_background");
    const AudioInstance match = audio.CreateInstance("music/core_game_play");
    audio.Start(home);
    audio.Start(match);
    // SDL_mixer plays one piece of music at a time, so the match music has already replaced the
    // home music; this late stop must not silence it.
    audio.Stop(home, false);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.Stop(match, false);
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(DesktopTest, ReportsAreLinesInTheDataFolderWithoutTheKey) {
    SessionAnalytics& analytics = Launch().sessionAnalytics;
    analytics.StartSession("SECRETKEY", {});
    analytics.LogEvent("Event", {{"key", "{two\nlines}"}}, false);
    std::stringstream text;
    text << std::ifstream(folder / "reports/analytics.jsonl").rdbuf();
    // The line break inside the value is written as a backslash and an n, so the event still takes
    // up a single line.
    EXPECT_THAT(text.str(), testing::EndsWith(R"("name":"Event","parameters":{"key":"{two\nlines}"}})"
                                              "\n"));
    EXPECT_THAT(text.str(), testing::Not(HasSubstr("SECRETKEY")));
}

TEST_F(DesktopTest, ADueNotificationReachesTheDaemon) {
    NotificationDaemon daemon;
    ASSERT_TRUE(daemon.IsReady());

    Platform& platform = Launch();
    platform.notifications.Send(
        {.title = "Chest Unlocked", .text = "Open it", .fireUtcMillis = platform.clock.GetUtcMillis()});
    platform.poll();
    EXPECT_THAT(daemon.ReadNotification(),
                testing::AllOf(HasSubstr("'Dadova'"), HasSubstr("'Chest Unlocked', 'Open it'")));
    // The daemon is local to this test and would go before the fixture's device, so the device is
    // dropped here while the daemon still runs.
    device.reset();
}

}  // namespace
}  // namespace platform
