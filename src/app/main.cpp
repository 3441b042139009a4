/*
 * Starts the game from the command line and turns any standard exception into a message and a
 * failing exit code. Play builds the parts in order of dependence: data folder, settings, window,
 * device, a local or remote way to the rooms, the client, and last the app. The window then calls
 * back once a frame until the device wants to quit. A save that still fails at the end leaves Play
 * as an exception, so that the player hears of it.
 */
#include <SDL_messagebox.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/app.h"
#include "app/local_server.h"
#include "engine/assets/assets.h"
#include "engine/window.h"
#include "platform/desktop/desktop_device.h"
#include "rooms/client/client.h"
#include "rooms/identity.h"
#include "rooms/links/web_socket_network.h"

namespace {

constexpr const char* kTitle = "Dadova";

// What the command line can set. An empty serverUrl means that none was named, which also decides
// whether a local server is used.
struct Flags {
    std::string dataFolder = platform::DataFolder::GetDefaultPath();
    std::string serverUrl;
    bool isDeveloper = false;
};

// Someone who started the game from a launcher has no terminal to read.
void Tell(const std::string& message) {
    fmt::print(stderr, "{}\n", message);
    // The text goes to stderr in any case; the box is added only in a desktop session where stderr
    // is not a terminal.
    if (std::getenv("DESKTOP_SESSION") && !isatty(STDERR_FILENO))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, kTitle, message.c_str(), nullptr);
}

// A server named on the command line wins over the one in the settings file. Either is parsed and
// written back as an HTTP URL, so later code sees one form.
platform::Settings ReadSettings(const Flags& flags) {
    platform::Settings settings = platform::LoadSettings(engine::GetAssetPath("data/settings.json"));
    settings.isDeveloper = flags.isDeveloper;
    settings.serverUrl =
        rooms::ParseAddress(flags.serverUrl.empty() ? settings.serverUrl : flags.serverUrl).GetHttpUrl();
    return settings;
}

// With no server named, the game plays through one on this machine, which it finds or starts beside the
// first frames.
bool PlaysOnThisMachine(const Flags& flags, const platform::Settings& settings) {
    // The flag is tested as well as the host, so a server named with --server is connected to
    // directly, even when it is on this machine.
    return flags.serverUrl.empty() && rooms::ParseAddress(settings.serverUrl).host.starts_with("127.");
}

void Play(const Flags& flags) {
    // The order of these locals is also their lifetime: they are destroyed in reverse, so the app
    // goes before the client and the device it refers to, and the client's link before the local
    // server.
    const platform::DataFolder folder(flags.dataFolder);
    const platform::Settings settings = ReadSettings(flags);
    engine::Window window({.title = kTitle, .icon = "dice/classic"});
    platform::DesktopDevice device(folder, engine::GetAssetPath("audio"), settings);
    if (const std::filesystem::path& kept = device.GetStorage().GetSetAsideFile(); !kept.empty())
        Tell("Your saved progress was damaged, so the game starts afresh. The file is kept as " +
             kept.string());

    const rooms::Address address = rooms::ParseAddress(settings.serverUrl);
    // Exactly one of these two is filled, and the client's link comes from that one.
    std::optional<LocalServer> localServer;
    std::optional<rooms::WebSocketNetwork> network;
    // The server program is looked for beside the game's own executable, whatever the working
    // directory: /opt/game/dadova leads to /opt/game/dadova-server.
    if (PlaysOnThisMachine(flags, settings))
        localServer.emplace(std::filesystem::read_symlink("/proc/self/exe").replace_filename("dadova-server"),
                            address, device.GetServerGate());
    else
        network.emplace(address);
    rooms::Client client(localServer ? localServer->CreateLink() : network->CreateLink(), rooms::RealClock(),
                         rooms::LoadDeviceSecret(folder.GetPath() / "device.secret"));

    App app(device.GetPlatform(), client, {.seed = std::random_device()()});
    window.SetAfterFrame([&] { app.Save(); });
    // The local server is polled before the update, so a server found in this frame can be used by
    // the same frame's update. The frame rate is read again each time, so a changed setting takes
    // effect at once.
    window.Run(app.GetRuntime(), [&](double seconds) {
        if (localServer)
            localServer->Poll();
        app.Update(seconds);
        window.SetTargetFrameRate(device.GetSystem().GetTargetFrameRate());
        return !device.GetSystem().WantsToQuit();
    });
    // Quit makes the last attempt to commit, so only a failure that remains after it is reported.
    app.Quit();
    if (!app.GetSaveFailure().empty())
        throw platform::StorageError(app.GetSaveFailure());
}

}  // namespace

int main(int argc, char** argv) {
    Flags flags;
    CLI::App cli("Dadova, a dice race for two to four players.");
    cli.add_option("--data", flags.dataFolder, "The folder that keeps your progress")
        ->type_name("DIR")
        ->capture_default_str();
    cli.add_option("--server", flags.serverUrl, "The server to play through, such as http://host:27615")
        ->type_name("URL");
    cli.add_flag("--dev", flags.isDeveloper, "Developer panels and keys, and a full log");
    // The macro returns from main by itself after a help request or a bad option, so no window
    // opens then.
    CLI11_PARSE(cli, argc, argv);

    spdlog::set_level(flags.isDeveloper ? spdlog::level::debug : spdlog::level::info);
    try {
        // When an exception arrives below, Play's window and device are already destroyed, so the
        // message does not depend on them.
        Play(flags);
    } catch (const std::exception& error) {
        Tell(error.what());
        return EXIT_FAILURE;
    }
}
