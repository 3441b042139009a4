/*
 * Turns the command line into simulation options, runs the simulation and prints its report as
 * JSON on standard output. Problems and exceptions go to standard error, so the report and any
 * trace lines can be piped on their own.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "sim/simulation.h"

namespace {

using Zuvo::Dadova::GameMode;
using Zuvo::Dadova::PlayMode;

// The callback runs during the parse, after this function has returned. It therefore holds its own
// copy of the choices but only a reference to value, which has to outlive the parse. The
// membership check runs before the callback, so at() finds its key: "team" for --mode stores
// PlayMode::Team.
template <class T>
void AddChoice(CLI::App& cli, std::string name, T& value, std::map<std::string, T> choices,
               std::string help) {
    cli.add_option_function<std::string>(
           std::move(name), [&value, choices](const std::string& text) { value = choices.at(text); },
           std::move(help))
        ->check(CLI::IsMember(choices));
}

}  // namespace

int main(int argc, char** argv) {
    sim::Options options{.problems = &std::cerr};
    bool traces = false;
    CLI::App cli("Plays whole matches of Dadova, each person tapping at random among what is offered.");
    AddChoice(cli, "--kind", options.kind,
              {{"local", sim::Kind::Local}, {"public", sim::Kind::Public}, {"friends", sim::Kind::Friends}},
              "Pass-and-play (the default), against bots, or with friends");
    AddChoice(cli, "--mode", options.mode,
              {{"two", PlayMode::TwoPlayer},
               {"three", PlayMode::ThreePlayer},
               {"four", PlayMode::FourPlayer},
               {"team", PlayMode::Team}},
              "The seats; two by default");
    AddChoice(cli, "--variant", options.variant,
              {{"classic", GameMode::Classic}, {"spanish", GameMode::Spanish}},
              "The rules; classic by default");
    cli.add_option("--matches", options.matches, "How many to play")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    cli.add_option("--seed", options.seed, "Of the first match; each further one takes the next")
        ->capture_default_str();
    cli.add_flag("--faults", options.faults,
                 "Kills the app at random frames, and in online matches cuts the link. A resumed match that "
                 "is not the one that was left counts as diverged");
    cli.add_flag(
        "--rules-only", options.rulesOnly,
        "Plays on the rules alone, with no app or scene, many times faster. With --faults, the match "
        "is read back from its record at random steps, as a resume would");
    cli.add_flag(
        "--trace", traces,
        "Prints a JSON line for every roll and move, and for each undo, leaver, kill and resume. With "
        "friends, the steps are the room's, those played while the first device is away included, and a "
        "cut of its link has a line too");
    cli.footer(
        "The last line is the report. The exit code is 0 when no match stalled, diverged or logged an "
        "error.");
    // Returns from main by itself on a bad argument or on --help, so nothing below runs then.
    CLI11_PARSE(cli, argc, argv);
    // Set only now because the flag has its value after the parse. Without --trace the pointer is
    // null.
    options.trace = traces ? &std::cout : nullptr;

    try {
        const sim::Report report = sim::Simulate(options);
        std::cout << report.ToJson() << std::endl;
        // An unclean report is still printed in full; only the exit code tells a script of it.
        return report.IsClean() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // A run that ends in an exception shares the failing exit code but prints its message in
        // place of a report.
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
