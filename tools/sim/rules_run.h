#pragma once

#include "sim/simulation.h"

namespace sim {

// Plays whole matches on the rules alone, with no app, scene or clock: the dice fall at random and each seat
// takes one of the legal steps at random. With faults, the match is also read back from its record at random
// steps, as a resume would; a match that does not come back as it was counts as diverged, and a legal step
// that the rules refuse as an error. The trace is the list of steps.
Report SimulateRules(const Options& options);

}  // namespace sim
