/*
 * Plays one fresh monkey for each seed and goes on to the next after a fault, so that one run can
 * report several. The survey outlives the monkeys and gathers its findings across all seeds.
 * Faults are printed as they occur, findings and a JSON summary at the end.
 */
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "monkey/monkey.h"
#include "monkey/screen_survey.h"

int main(int argc, char** argv) {
    monkey::MonkeyOptions options;
    std::uint64_t firstSeed = 1, seeds = 1;
    std::string install = "both", shotFolder;
    bool surveys = false;

    CLI::App app{
        "Plays Dadova at random and reports crashes, logged errors, negative balances, chests ready too soon "
        "and dead ends."};
    app.add_option("--seed", firstSeed, "The first seed");
    app.add_option("--seeds", seeds, "How many seeds to run");
    app.add_option("--actions", options.actions, "Actions for each seed");
    app.add_option("--install", install, "With both, even seeds are rich")
        ->check(CLI::IsMember({"fresh", "rich", "both"}));
    app.add_option("--language", options.language, "The language of a rich install");
    app.add_option("--width", options.driver.width, "The screen's width in pixels");
    app.add_option("--height", options.driver.height, "The screen's height in pixels");
    app.add_option("--server-down", options.serverDownSeconds,
                   "Seconds after each launch for which the server does not answer");
    app.add_option("--calendar", options.calendarShiftHours, "Hours that the device's calendar is off");
    app.add_flag("--survey", surveys, "Also list small, clipped and overlapping texts and small tap targets");
    app.add_option("--shots", shotFolder, "With --survey, keep a picture of every different screen here");
    CLI11_PARSE(app, argc, argv);

    if (!shotFolder.empty())
        std::filesystem::create_directories(shotFolder);
    monkey::ScreenSurvey survey(shotFolder);
    int failed = 0;
    std::map<std::string, int> actionsByScene;
    // A first seed of 5 with 3 seeds plays 5, 6 and 7. With both, just seed 6 is rich.
    for (std::uint64_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        options.driver.seed = seed;
        options.rich = install == "rich" || (install == "both" && seed % 2 == 0);
        monkey::Monkey player(options);
        // The survey waits in the game when it meets a new screen, so a seed may play differently
        // with it than without. What counts as new depends on the seeds before, too, so a seed
        // surveyed alone may also differ.
        if (surveys)
            player.afterAction = [&] { survey.Look(player.GetGame()); };
        if (const std::string fault = player.Run(); !fault.empty()) {
            std::cout << "seed " << seed << ": " << fault << std::endl;
            ++failed;
        }
        // Counted for failed runs as well, up to the fault.
        for (const auto& [scene, actions] : player.GetActionsByScene())
            actionsByScene[scene] += actions;
    }
    for (const std::string& finding : survey.GetFindings())
        std::cout << finding << '\n';
    std::cout << nlohmann::ordered_json{{"seeds", seeds},
                                        {"failed", failed},
                                        {"actions_by_scene", actionsByScene}}
              << std::endl;
    // Survey findings are printed but do not fail the run.
    return failed == 0 ? 0 : 1;
}
