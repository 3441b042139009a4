#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "core/records/game_data.h"

namespace sim {

enum class Kind { Local, Public, Friends };

struct Options {
    Kind kind = Kind::Local;
    Zuvo::Dadova::PlayMode mode = Zuvo::Dadova::PlayMode::TwoPlayer;
    Zuvo::Dadova::GameMode variant = Zuvo::Dadova::GameMode::Classic;
    int matches = 1;
    // Match i is played from this seed plus i, so that any one of them can be repeated alone.
    std::uint64_t seed = 1;
    bool faults = false;
    // Plays on the rules alone, with no app or scene (any kind of match is then the same).
    bool rulesOnly = false;
    // Takes a JSON line for every step.
    std::ostream* trace = nullptr;
    // Takes a line for every problem.
    std::ostream* problems = nullptr;
};

struct Report {
    // Those that were played to their result.
    int matches = 0;
    // Of those, the ones whose start the room called off.
    int calledOff = 0;
    int stalled = 0;
    int diverged = 0;
    int errors = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;

    double GetMatchesPerSecond() const { return wallSeconds > 0 ? matches / wallSeconds : 0; }
    bool IsClean() const { return stalled == 0 && diverged == 0 && errors == 0; }
    std::string ToJson() const;
};

// Plays whole matches in the real scenes, or with rulesOnly on the rules alone. Throws std::invalid_argument
// for a match that the game lacks.
Report Simulate(const Options& options);

}  // namespace sim
