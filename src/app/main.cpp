#include <SDL_messagebox.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/app.h"
#include "engine/assets/assets.h"
#include "engine/window.h"
#include "platform/desktop/desktop_device.h"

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
    if (!flags.serverUrl.empty())
        settings.serverUrl = flags.serverUrl;
    while (settings.serverUrl.ends_with('/'))
        settings.serverUrl.pop_back();
    return settings;
}

void Play(const Flags& flags) {
    const platform::DataFolder folder(flags.dataFolder);
    engine::Window window({.title = kTitle, .icon = "dice/classic"});
    platform::DesktopDevice device(folder, engine::GetAssetPath("audio"), ReadSettings(flags));
    if (const std::filesystem::path& kept = device.GetStorage().GetSetAsideFile(); !kept.empty())
        Tell("Your saved progress was damaged, so the game starts afresh. The file is kept as " +
             kept.string());

    App app(device.GetPlatform(), {.seed = std::random_device()()});
    window.Run(app.GetRuntime(), [&](double seconds) {
        app.Step(seconds);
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
    cli.add_option("--server", flags.serverUrl, "The server to play through, such as http://host:47615")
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
