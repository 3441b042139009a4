#include <SDL_messagebox.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/app.h"
#include "engine/assets/assets.h"
#include "engine/window.h"
#include "platform/desktop/desktop_device.h"
#include "rooms/client/client.h"
#include "rooms/embedded_server.h"
#include "rooms/identity.h"
#include "rooms/links/web_socket_network.h"

namespace {

constexpr const char* kTitle = "Dadova";

struct Flags {
    std::string dataFolder = platform::DataFolder::GetDefaultPath();
    std::string serverUrl;
    bool isDeveloper = false;
};

// Someone who started the game from a launcher has no terminal to read.
void Tell(const std::string& message) {
    fmt::print(stderr, "{}\n", message);
    if (std::getenv("DESKTOP_SESSION") && !isatty(STDERR_FILENO))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, kTitle, message.c_str(), nullptr);
}

platform::Settings ReadSettings(const Flags& flags) {
    platform::Settings settings = platform::LoadSettings(engine::GetAssetPath("data/settings.json"));
    settings.isDeveloper = flags.isDeveloper;
    settings.serverUrl =
        rooms::ParseAddress(flags.serverUrl.empty() ? settings.serverUrl : flags.serverUrl).GetHttpUrl();
    return settings;
}

// With no server named, the game plays through one on this machine, which it starts if need be. It does
// not wait for the server here: the first frame is drawn meanwhile.
std::optional<rooms::EmbeddedServer> LaunchEmbeddedServer(const Flags& flags, platform::Settings& settings) {
    const rooms::Address address = rooms::ParseAddress(settings.serverUrl);
    if (!flags.serverUrl.empty() || !address.host.starts_with("127."))
        return std::nullopt;
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("dadova-server");
    rooms::EmbeddedServer server(program, address);
    if (!server.Launch()) {
        spdlog::warn("{}, so there is only pass-and-play", server.GetProblem());
        return std::nullopt;
    }
    if (server.GetAddress().port != address.port)
        spdlog::info("Another program holds port {}, so this machine's games meet on port {}", address.port,
                     server.GetAddress().port);
    settings.serverUrl = server.GetAddress().GetHttpUrl();
    return server;
}

// Before the game's second frame, whose requests are the first to reach the server.
void AwaitEmbeddedServer(std::optional<rooms::EmbeddedServer>& server) {
    if (server && !server->WaitUntilAnswering())
        spdlog::warn("{}, so there is only pass-and-play", server->GetProblem());
}

void Play(const Flags& flags) {
    const platform::DataFolder folder(flags.dataFolder);
    platform::Settings settings = ReadSettings(flags);
    std::optional<rooms::EmbeddedServer> embeddedServer = LaunchEmbeddedServer(flags, settings);
    engine::Window window({.title = kTitle, .icon = "dice/classic"});
    platform::DesktopDevice device(folder, engine::GetAssetPath("audio"), settings);
    if (const std::filesystem::path& kept = device.GetStorage().GetSetAsideFile(); !kept.empty())
        Tell("Your saved progress was damaged, so the game starts afresh. The file is kept as " +
             kept.string());

    rooms::WebSocketNetwork network(rooms::ParseAddress(settings.serverUrl));
    rooms::Client client(network.CreateLink(), rooms::RealClock(),
                         rooms::LoadDeviceSecret(folder.GetPath() / "device.secret"));

    App app(device.GetPlatform(), client, {.seed = std::random_device()()});
    int frames = 0;
    window.SetAfterFrame([&] { app.Save(); });
    window.Run(app.GetRuntime(), [&](double seconds) {
        if (++frames == 2)
            AwaitEmbeddedServer(embeddedServer);
        if (embeddedServer)
            embeddedServer->KeepAlive();
        app.Update(seconds);
        window.SetTargetFrameRate(device.GetSystem().GetTargetFrameRate());
        return !device.GetSystem().WantsToQuit();
    });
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
    CLI11_PARSE(cli, argc, argv);

    spdlog::set_level(flags.isDeveloper ? spdlog::level::debug : spdlog::level::info);
    try {
        Play(flags);
    } catch (const std::exception& error) {
        Tell(error.what());
        return EXIT_FAILURE;
    }
}
