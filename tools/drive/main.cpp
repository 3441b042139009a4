/*
 * Builds one driver from the command-line flags, then reads commands from standard input and
 * prints an answer to each until the input ends. With a real server, the wait for a line is filled
 * with driver steps; in memory it simply blocks, and nothing steps the driver meanwhile. An
 * exception from the driver or a command ends the run with a failure code.
 */
#include <poll.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/commands.h"
#include "drive/driver.h"

namespace {

constexpr int kLargestSide = 8192;
constexpr int kFirstYear = 1971;

// Called while the flags are parsed, so a refused date is reported by CLI11_PARSE before any
// driver exists. A date in 1970 is refused just like text that does not parse.
Zuvo::DateTime ParseDate(const std::string& text) {
    const auto date = Zuvo::DateTime::ParseIso(text);
    if (!date || date->GetYear() < kFirstYear)
        throw CLI::ValidationError("--date", "expected a date such as 2027-03-01T09:00:00");
    return *date;
}

// A real server's clock runs on between commands, and so must the game.
bool ReadCommand(drive::Driver& driver, std::string& line) {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    // The buffer is asked first, because lines already read into it no longer show up in poll.
    // With a timeout of 0, poll returns 0 at once if nothing has come; input, end of input and
    // errors give another result and leave the loop for getline.
    while (driver.GetRooms().IsReal() && std::cin.rdbuf()->in_avail() <= 0 && poll(&input, 1, 0) == 0)
        driver.Step();
    return static_cast<bool>(std::getline(std::cin, line));
}

}  // namespace

int main(int argc, char** argv) {
    // Gives std::cin a buffer that can be asked whether a command is waiting.
    std::ios::sync_with_stdio(false);
    drive::DriverOptions options;
    // Starts from the default sides and is copied back after parsing: 1080x1920 becomes width 1080
    // and height 1920.
    std::pair size{options.width, options.height};
    bool logs = false;
    CLI::App cli(
        "Runs Dadova without a window. Reads one command a line, and answers each with a line of JSON.");
    cli.add_option("--seed", options.seed, "Decides every random draw")->capture_default_str();
    cli.add_option_function<std::string>(
           "--date", [&](const std::string& text) { options.date = ParseDate(text); },
           "When the virtual clock starts")
        ->default_str(options.date.ToIsoString());
    cli.add_option("--size", size, "The screen in pixels")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(1, kLargestSide));
    cli.add_flag("--dev", options.isDeveloper, "Developer panels and keys");
    cli.add_option("--language", options.language, "The language that the system names, such as es");
    cli.add_option("--region", options.region, "The country that the system names, such as MX");
    cli.add_option("--server", options.server, "Plays through a real server, in real time")->type_name("URL");
    cli.add_option("--data", options.dataFolder, "Keeps the devices' stores in this folder")
        ->type_name("DIR");
    cli.add_flag("--log", logs, "Writes the game's whole log to standard error");
    cli.footer("Commands:\n" + drive::DescribeCommands());
    CLI11_PARSE(cli, argc, argv);
    std::tie(options.width, options.height) = size;

    try {
        drive::Driver driver(options);
        if (logs)
            driver.onLog = [](engine::LogLevel, std::string_view message) { std::cerr << message << '\n'; };
        for (std::string line; ReadCommand(driver, line);)
            std::cout << drive::RunCommand(driver, line) << std::endl;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
