/*
 * Plays a series of matches and adds their results up into one report, either in the scenes,
 * through a MatchRun made for the kind of match, or by handing the whole series to SimulateRules.
 * A match that stalls still gives its divergences, errors and game time, since these are read from
 * the run after Play has ended either way. The report is written as one line of JSON.
 */
#include "sim/simulation.h"

#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "sim/match_run.h"
#include "sim/rules_run.h"

namespace sim {
namespace {

std::unique_ptr<MatchRun> MakeRun(const Options& options, std::uint64_t seed) {
    switch (options.kind) {
        case Kind::Local:
            return MakeLocalRun(options, seed);
        case Kind::Public:
            return MakePublicRun(options, seed);
        case Kind::Friends:
            return MakeFriendsRun(options, seed);
        default:
            throw std::invalid_argument("No such kind of match");
    }
}

void PlayMatch(const Options& options, std::uint64_t seed, Report& report) {
    const auto tell = [&](const char* kind, const std::string& problem) {
        if (options.problems)
            *options.problems << "seed " << seed << ", " << kind << ": " << problem << '\n';
    };
    // Made outside the try, so an exception from here leaves Simulate and ends the series.
    const std::unique_ptr<MatchRun> run = MakeRun(options, seed);
    try {
        run->Play();
        ++report.matches;
        // Reached only when Play returns, so a match called off is also one of the played ones.
        report.calledOff += run->WasCalledOff();
    } catch (const Stalled& stall) {
        ++report.stalled;
        tell("stalled", stall.what());
    }
    // Adds one for the match, however many divergences it has, while errors are counted one by one
    // below.
    report.diverged += !run->GetDivergences().empty();
    for (const std::string& divergence : run->GetDivergences())
        tell("diverged", divergence);
    for (const std::string& error : run->TakeErrors()) {
        ++report.errors;
        tell("error", error);
    }
    report.gameSeconds += run->GetSeconds();
}

}  // namespace

std::string Report::ToJson() const {
    // Speed is game time over real time: 3600 game seconds played in 2 give 1800. Matches per
    // second keep one decimal, so 12.34 becomes 12.3.
    return nlohmann::ordered_json{{"matches", matches},
                                  {"calledOff", calledOff},
                                  {"stalled", stalled},
                                  {"diverged", diverged},
                                  {"errors", errors},
                                  {"speed", wallSeconds > 0 ? std::llround(gameSeconds / wallSeconds) : 0},
                                  {"matchesPerSecond", std::round(GetMatchesPerSecond() * 10) / 10}}
        .dump();
}

Report Simulate(const Options& options) {
    if (options.rulesOnly)
        return SimulateRules(options);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Report report;
    for (int match = 0; match < options.matches; ++match)
        PlayMatch(options, options.seed + match, report);
    report.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return report;
}

}  // namespace sim
