#include "sim/simulation.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Zuvo::Dadova::GameMode;
using Zuvo::Dadova::PlayMode;

struct Match {
    const char* name;
    sim::Options options;
};

class SimulationTest : public testing::TestWithParam<Match> {};

TEST_P(SimulationTest, AWholeMatchEndsCleanly) {
    std::ostringstream problems;
    sim::Options options = GetParam().options;
    options.problems = &problems;
    const sim::Report report = sim::Simulate(options);
    EXPECT_EQ(report.matches, 1);
    EXPECT_TRUE(report.IsClean()) << problems.str();
}

const Match kMatches[] = {
    {"LocalTwo", {.mode = PlayMode::TwoPlayer, .variant = GameMode::Spanish}},
    {"LocalThreeWithFaults", {.mode = PlayMode::ThreePlayer, .faults = true}},
    {"LocalFour", {.mode = PlayMode::FourPlayer}},
    {"LocalTeamWithFaults", {.mode = PlayMode::Team, .variant = GameMode::Spanish, .faults = true}},
    {"PublicTwoWithFaults", {.kind = sim::Kind::Public, .faults = true}},
    {"PublicFour", {.kind = sim::Kind::Public, .mode = PlayMode::FourPlayer, .variant = GameMode::Spanish}},
    {"PublicTeamWithFaults", {.kind = sim::Kind::Public, .mode = PlayMode::Team, .faults = true}},
    {"FriendsTwo", {.kind = sim::Kind::Friends, .variant = GameMode::Spanish}},
    // In these a device comes back to a match that has ended, and loads its result from the room.
    {"FriendsTwoWithFaults", {.kind = sim::Kind::Friends, .seed = 8, .faults = true}},
    {"FriendsThreeWithFaults", {.kind = sim::Kind::Friends, .mode = PlayMode::ThreePlayer, .faults = true}},
    {"FriendsFourWithFaults", {.kind = sim::Kind::Friends, .mode = PlayMode::FourPlayer, .faults = true}},
    {"FriendsTeamWithFaults", {.kind = sim::Kind::Friends, .mode = PlayMode::Team, .faults = true}},
};

INSTANTIATE_TEST_SUITE_P(Modes, SimulationTest, testing::ValuesIn(kMatches),
                         [](const auto& run) { return run.param.name; });

}  // namespace
