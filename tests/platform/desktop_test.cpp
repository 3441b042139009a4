#include <SDL_mixer.h>
#include <gio/gio.h>
#include <gmock/gmock.h>

#include <fstream>

#include "platform/desktop/desktop_device.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using testing::HasSubstr;

class DesktopTest : public testing::Test {
protected:
    Platform& Launch(const std::string& serverUrl = "") {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return device.emplace(dataFolder, DADOVA_AUDIO, Settings{.serverUrl = serverUrl}).GetPlatform();
    }

    HttpResponse Await(const HttpRequest& request) {
        while (!request->IsDone())
            device->GetPlatform().poll();
        return *request;
    }

    TempFolder folder;
    DataFolder dataFolder{folder.GetPath()};
    std::optional<DesktopDevice> device;
};

TEST_F(DesktopTest, TimeAndConfigurationComeFromARealServer) {
    ServerProcess server(DADOVA_SERVER);
    const std::string url = "http" + server.url.substr(server.url.find(':'));
    Platform& platform = Launch(url);
    EXPECT_THAT(Await(platform.http.Send(HttpMethod::Head, url, 60)).headers.at("Date"),
                testing::EndsWith(" GMT"));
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
    EXPECT_THAT(text.str(), testing::EndsWith(R"("name":"Event","parameters":{"key":"{two\nlines}"}})"
                                              "\n"));
    EXPECT_THAT(text.str(), testing::Not(HasSubstr("SECRETKEY")));
}

// A notification daemon that prints what it is asked to show.
void ServeNotifications() {
    static const GDBusNodeInfo* description = g_dbus_node_info_new_for_xml(
        "<node><interface name='org.freedesktop.Notifications'>"
        "<method name='GetServerInformation'><arg type='s' direction='out'/><arg type='s' direction='out'/>"
        "<arg type='s' direction='out'/><arg type='s' direction='out'/></method>"
        "<method name='Notify'><arg type='s'/><arg type='u'/><arg type='s'/><arg type='s'/><arg type='s'/>"
        "<arg type='as'/><arg type='a{sv}'/><arg type='i'/><arg type='u' direction='out'/></method>"
        "</interface></node>",
        nullptr);
    static const GDBusInterfaceVTable methods{[](GDBusConnection*, const char*, const char*, const char*,
                                                 const char* method, GVariant* arguments,
                                                 GDBusMethodInvocation* call, gpointer) {
        const bool isNotify = std::string_view(method) == "Notify";
        if (isNotify)
            dprintf(STDOUT_FILENO, "%s\n", g_variant_print(arguments, false));
        g_dbus_method_invocation_return_value(
            call, isNotify ? g_variant_new("(u)", 1) : g_variant_new("(ssss)", "test", "test", "1", "1.2"));
    }};
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", description->interfaces[0],
                                      &methods, nullptr, nullptr, nullptr);
    g_bus_own_name_on_connection(
        bus, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_NONE,
        [](GDBusConnection*, const char*, gpointer) { dprintf(STDOUT_FILENO, "ready\n"); }, nullptr, nullptr,
        nullptr);
    g_main_loop_run(g_main_loop_new(nullptr, false));
}

TEST_F(DesktopTest, ADueNotificationReachesTheDaemon) {
    ChildProcess bus(std::vector<std::string>{"/usr/bin/dbus-daemon", "--session", "--nofork",
                                              "--print-address",
                                              "--address=unix:dir=" + folder.GetPath().string()});
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.ReadLine().c_str(), 1);
    ChildProcess daemon{std::function<void()>(ServeNotifications)};
    ASSERT_EQ(daemon.ReadLine(), "ready");

    Platform& platform = Launch();
    platform.notifications.Send(
        {.title = "Chest Unlocked", .text = "Open it", .fireUtcMillis = platform.clock.GetUtcMillis()});
    platform.poll();
    EXPECT_THAT(daemon.ReadLine(),
                testing::AllOf(HasSubstr("'Dadova'"), HasSubstr("'Chest Unlocked', 'Open it'")));
    device.reset();
}

}  // namespace
}  // namespace platform
