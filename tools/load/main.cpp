/*
 * Reads the plan from the flags, runs the load and prints the report as JSON. The exit code is 0
 * only if no call was lost; a lost call or an exception gives 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "load/load.h"
#include "rooms/file_limit.h"

int main(int argc, char** argv) {
    // These values are also the defaults that the help shows, and they replace the plan's own of
    // one room and one second.
    load::Plan plan{.rooms = 100, .seconds = 10};
    std::string server;

    CLI::App flags("Loads a Dadova server with rooms of four clients, each room making four calls a second.");
    flags.add_option("--server", server, "The server")->type_name("URL")->required();
    flags.add_option("--rooms", plan.rooms, "How many rooms")
        ->check(CLI::Range(1, 50'000))
        ->capture_default_str();
    flags.add_option("--seconds", plan.seconds, "For how long")
        ->check(CLI::Range(1, 3600))
        ->capture_default_str();
    flags.add_flag("--to-all", plan.toAll, "Each call reaches its caller too");
    flags.add_option("--clump", plan.clump, "How many clients call at the same moment")
        ->check(CLI::Range(1, 200'000))
        ->capture_default_str();
    CLI11_PARSE(flags, argc, argv);

    try {
        // Has to come before the clients connect, as each holds a connection of its own: 50,000
        // rooms mean 200,000 clients.
        rooms::RaiseOpenFileLimit();
        plan.server = rooms::ParseAddress(server);
        plan.onFilled = [&] { std::cout << "Filled " << plan.rooms << " rooms" << std::endl; };
        const load::Report report = load::Run(plan);
        std::cout << report.ToJson() << std::endl;
        return report.lost == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "dadova-load: " << error.what() << '\n';
        return 1;
    }
}
