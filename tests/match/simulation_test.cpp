#include "sim/simulation.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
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
    // A kill falls on the move that brings a team's last pawn home, which the resumed match has to rank.
    {"LocalTeamKilledOnTheWinningMove", {.mode = PlayMode::Team, .seed = 990099, .faults = true}},
    {"PublicTeamKilledOnTheWinningMove",
     {.kind = sim::Kind::Public, .mode = PlayMode::Team, .seed = 880057, .faults = true}},
    {"FriendsTwo", {.kind = sim::Kind::Friends, .variant = GameMode::Spanish}},
    // In these a device comes back to a match that has ended, and loads its result from the room.
    {"FriendsTwoWithFaults", {.kind = sim::Kind::Friends, .seed = 8, .faults = true}},
    {"FriendsThreeWithFaults", {.kind = sim::Kind::Friends, .mode = PlayMode::ThreePlayer, .faults = true}},
    {"FriendsFourWithFaults", {.kind = sim::Kind::Friends, .mode = PlayMode::FourPlayer, .faults = true}},
    {"FriendsTeamWithFaults", {.kind = sim::Kind::Friends, .mode = PlayMode::Team, .faults = true}},
};

INSTANTIATE_TEST_SUITE_P(Modes, SimulationTest, testing::ValuesIn(kMatches),
                         [](const auto& run) { return run.param.name; });

// The lines by which a checker outside the simulator follows a faulted match. Each seed has what is checked.
TEST(SimulationTraceTest, KillsUndosAndLeaversAreWrittenWhereTheyHappen) {
    using Json = nlohmann::json;
    const auto play = [](sim::Options options) {
        std::ostringstream trace, problems;
        options.faults = true;
        options.trace = &trace;
        options.problems = &problems;
        EXPECT_TRUE(sim::Simulate(options).IsClean()) << problems.str();
        std::vector<Json> lines;
        std::istringstream text(trace.str());
        for (std::string line; std::getline(text, line);)
            lines.push_back(Json::parse(line));
        return lines;
    };

    const std::vector<Json> local = play({.mode = PlayMode::ThreePlayer});
    int kills = 0;
    for (std::size_t i = 0; i < local.size(); ++i) {
        if (local[i].contains("killed")) {
            ++kills;
            ASSERT_LT(i + 1, local.size());
            EXPECT_EQ(local[i + 1]["resumed"], true);
            EXPECT_EQ(local[i + 1]["pawns"].size(), 3);
        }
    }
    EXPECT_GT(kills, 0);

    const std::vector<Json> open = play({.kind = sim::Kind::Public, .seed = 4});
    int undos = 0;
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (open[i].contains("undo")) {
            ++undos;
            ASSERT_LT(i + 1, open.size());
            EXPECT_EQ(open[i + 1]["seat"], open[i]["undo"]);
            EXPECT_TRUE(open[i + 1].contains("roll"));
        }
    }
    EXPECT_GT(undos, 0);

    const std::vector<Json> friends = play({.kind = sim::Kind::Friends, .seed = 4});
    const auto left = std::ranges::find_if(friends, [](const Json& line) { return line.contains("left"); });
    ASSERT_NE(left, friends.end());
    const std::string leaver = (*left)["left"];
    // The seat neither plays nor stands on the board any more.
    EXPECT_TRUE(std::none_of(left + 1, friends.end(), [&](const Json& line) {
        return line.value("seat", "") == leaver || line.value("pawns", Json::object()).contains(leaver);
    }));
}

}  // namespace
