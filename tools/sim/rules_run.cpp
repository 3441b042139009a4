/*
 * Plays matches on the rules alone: a run draws one legal step after another at random and applies
 * it until the state is over, and SimulateRules adds the runs up into one report. One generator,
 * started from the match's seed, picks the steps, the dice and the moments of a resume, so the
 * order of its draws decides the match. An empty offer or a refused step ends the match with an
 * exception, which is counted as an error, while a failed resume is counted and the match plays
 * on.
 */
#include "sim/rules_run.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <ostream>
#include <random>

#include "match/rules/legal_steps.h"
#include "match/rules/match_state_record.h"

namespace sim {
namespace {

using namespace Zuvo::Dadova;
using Json = nlohmann::ordered_json;

// No fair match needs this many rolls and moves.
constexpr int kMostSteps = 50'000;
// For each step, with faults.
constexpr double kResumeChance = 0.01;

std::vector<int> SeatColors(PlayMode mode) {
    std::vector<int> colors;
    for (int seat = 0; seat < SeatCount(mode); ++seat)
        colors.push_back(SeatColorIndex(SeatCount(mode), seat));
    return colors;
}

std::vector<std::string> ColorNames(const std::vector<int>& colors) {
    std::vector<std::string> names;
    for (const int color : colors)
        names.emplace_back(kColorIds[color]);
    return names;
}

class RulesRun {
public:
    RulesRun(const Options& options, std::uint64_t seed) : _options(options), _random(seed) {}

    // Throws std::runtime_error for what a match must never do.
    void Play(Report& report) {
        const std::vector<int> colors = SeatColors(_options.mode);
        Rules::MatchState state = Rules::MatchState::New({_options.variant, _options.mode}, colors);
        if (_options.trace)
            Write(Json{{"seats", ColorNames(colors)}});
        for (int steps = 0; !state.over; ++steps) {
            // Tested before the step is taken, so a match is given up after 50,001 steps and is
            // then not counted among the played ones.
            if (steps > kMostSteps) {
                ++report.stalled;
                return Tell("stalled", "the match does not end");
            }
            // Without faults the chance is not even drawn, so turning them on changes the steps
            // that a seed gives.
            if (_options.faults && Chance(kResumeChance) && !Resume(state))
                ++report.diverged;
            state = Take(state);
        }
        if (_options.trace)
            Write(Json{{"ranking", ColorNames(state.ranking)}});
        ++report.matches;
    }

private:
    bool Chance(double share) { return std::uniform_real_distribution(0.0, 1.0)(_random) < share; }

    Rules::MatchState Take(const Rules::MatchState& state) {
        const std::vector<Rules::Step> legal = Rules::LegalSteps(state);
        if (legal.empty())
            throw std::runtime_error("a match that is not over offers no step");
        // The modulo needs a list that is not empty, which the check above ensures.
        Rules::Step step = legal[_random() % legal.size()];
        if (step.kind == Rules::StepKind::Roll)
            step.dice = {Die(), Die()};
        // Applied before it is traced, so a refused step leaves no line.
        Rules::Applied applied = Rules::Apply(state, step);
        if (!applied)
            throw std::runtime_error("the rules refuse their own offer to " + Rules::Describe(step) + ": " +
                                     applied.refusal);
        // Takes the state from before the step, because the turn may have passed on in the new
        // one.
        if (_options.trace)
            WriteStep(state, step);
        return std::move(*applied.state);
    }

    // The standard leaves the algorithm of its distributions open, so a seed is sure to repeat its
    // match only with the same standard library.
    int Die() { return std::uniform_int_distribution(1, 6)(_random); }

    // The match as its record brings it back.
    bool Resume(Rules::MatchState& state) {
        const Rules::MatchState resumed = Rules::FromRecord(Rules::ToRecord(state));
        if (_options.trace)
            Write(Json{{"resumed", true}});
        if (resumed == state)
            return true;
        Tell("diverged", "the match does not come back from its record");
        // The match goes on from what the record gave, so a single loss is not counted again at
        // each later resume.
        state = resumed;
        return false;
    }

    void WriteStep(const Rules::MatchState& state, const Rules::Step& step) {
        const std::string seat = kColorIds[state.seats[state.turn].color];
        if (step.kind == Rules::StepKind::Roll)
            return Write(Json{{"seat", seat}, {"roll", step.dice}});
        // The remainder turns the step's pawn number into the pawn's place within its own seat.
        Write(Json{{"seat", seat}, {"pawn", step.pawn % kPawnsPerSeat}, {"by", step.amount}});
    }

    // Only with a trace: the lines cost more than the steps.
    void Write(const Json& line) { *_options.trace << line.dump() << '\n'; }

    void Tell(const char* kind, const std::string& problem) {
        if (_options.problems)
            *_options.problems << kind << ": " << problem << '\n';
    }

    // Only a reference: the options must outlive the run.
    const Options& _options;
    std::mt19937_64 _random;
};

}  // namespace

Report SimulateRules(const Options& options) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Report report;
    for (int match = 0; match < options.matches; ++match) {
        try {
            // A new run for each match, with its generator started afresh, so that an exception in
            // one leaves the next unaffected.
            RulesRun(options, options.seed + match).Play(report);
        } catch (const std::exception& error) {
            ++report.errors;
            if (options.problems)
                *options.problems << "seed " << options.seed + match << ", error: " << error.what() << '\n';
        }
    }
    report.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return report;
}

}  // namespace sim
