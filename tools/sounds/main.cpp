// Makes the game's sound effects and music: dadova-sounds assets/audio
#include <filesystem>
#include <iostream>

#include "catalogue.h"
#include "ogg_writer.h"

namespace {

void WriteAll(const std::filesystem::path& folder, const sounds::Catalogue& catalogue) {
    std::filesystem::create_directories(folder);
    // The catalogue key becomes the file name: "home_background" is written as
    // music/home_background.ogg under the audio folder.
    for (const auto& [name, clip] : catalogue)
        sounds::WriteOgg(folder / (name + ".ogg"), clip);
}

}  // namespace

// The handler covers the whole body, so the first exception ends the run with 1; a wrong argument
// count returns 2.
int main(int argc, char** argv) try {
    if (argc != 2) {
        std::cerr << "Usage: dadova-sounds AUDIO_FOLDER\n";
        return 2;
    }
    const std::filesystem::path audio = argv[1];
    WriteAll(audio / "sfx", sounds::MakeEffects());
    WriteAll(audio / "music", sounds::MakeMusic());
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
}
