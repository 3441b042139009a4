#include "sim/simulation.h"

#include "sim/board_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
    {"FriendsTeamKilledOnTheWinningMove",
     {.kind = sim::Kind::Friends, .mode = PlayMode::Team, .seed = 880084, .faults = true}},
    {"FriendsTwo", {.kind = sim::Kind::Friends, .variant = GameMode::Spanish}},
    // In these a device comes back to a match that has ended, and loads its result from the room.
    {"FriendsTwoWithFaults", {.kind = sim::Kind::Friends, .seed = 8, .faults = true}},
    {"FriendsThreeWithFaults", {.kind = sim::Kind::Friends, .mode = PlayMode::ThreePlayer, .faults = true}},
    {"FriendsFourWithFaults", {.kind = sim::Kind::Friends, .mode = PlayMode::FourPlayer, .faults = true}},
    {"FriendsTeamWithFaults", {.kind = sim::Kind::Friends, .mode = PlayMode::Team, .faults = true}},
    // On the rules alone, read back from the record at random steps.
    {"RulesOnlyThreeWithFaults", {.mode = PlayMode::ThreePlayer, .faults = true, .rulesOnly = true}},
    {"RulesOnlyTeamWithFaults",
     {.mode = PlayMode::Team, .variant = GameMode::Spanish, .faults = true, .rulesOnly = true}},
};

INSTANTIATE_TEST_SUITE_P(Modes, SimulationTest, testing::ValuesIn(kMatches),
                         [](const auto& run) { return run.param.name; });

using Json = nlohmann::json;

// The trace of one faulted match, a line each.
std::vector<Json> PlayTraced(sim::Options options) {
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
}

// The lines by which a checker outside the simulator follows a faulted match. Each seed has what is checked.
TEST(SimulationTraceTest, KillsUndosAndLeaversAreWrittenWhereTheyHappen) {
    const auto play = PlayTraced;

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

// Device 1 is killed and its link is cut, and the others play on meanwhile: its trace still reads as the one
// match that the room played, from the seats to the ranking, with none of the steps that its lost link kept.
TEST(SimulationTraceTest, AMatchWithFriendsReadsAsOneMatchThroughKillsAndCuts) {
    const std::vector<Json> lines = PlayTraced({.kind = sim::Kind::Friends, .seed = 122});
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().contains("seats"));
    EXPECT_TRUE(lines.back().contains("ranking"));
    const std::vector<std::string> faults = sim::FollowBoard(lines);
    EXPECT_TRUE(faults.empty()) << faults.size() << " lines disagree, the first " << faults.front();
    const auto isStep = [](const Json& line) { return line.contains("roll") || line.contains("pawn"); };
    for (const char* absence : {"killed", "offline"}) {
        const auto away =
            std::ranges::find_if(lines, [&](const Json& line) { return line.contains(absence); });
        ASSERT_NE(away, lines.end()) << absence;
        const auto back =
            std::find_if(away, lines.end(), [](const Json& line) { return line.contains("resumed"); });
        ASSERT_NE(back, lines.end()) << absence;
        EXPECT_GT(std::count_if(away, back, isStep), 0) << "nothing was played while " << absence;
    }
}

// A device whose link is cut after it rolled sends that roll once it is back, so the trace of a match with
// four friends reads as one match; and a second version of a roll, planted where the moves that follow were
// made with another, is what the check finds.
TEST(SimulationTraceTest, ARollThatALostLinkKeptIsTheOneTheMovesFollow) {
    std::vector<Json> lines =
        PlayTraced({.kind = sim::Kind::Friends, .mode = PlayMode::FourPlayer, .seed = 53});
    const auto offline =
        std::ranges::find_if(lines, [](const Json& line) { return line.contains("offline"); });
    ASSERT_NE(offline, lines.end());
    const std::vector<std::string> faults = sim::FollowBoard(lines);
    EXPECT_TRUE(faults.empty()) << faults.size() << " lines disagree, the first " << faults.front();

    const auto roll =
        std::find_if(offline, lines.end(), [](const Json& line) { return line.contains("roll"); });
    ASSERT_NE(roll, lines.end());
    const auto move = std::find_if(roll, lines.end(), [](const Json& line) { return line.contains("pawn"); });
    ASSERT_NE(move, lines.end());
    ASSERT_EQ((*move)["seat"], (*roll)["seat"]);
    const int amount = (*move)["by"];
    // Dice that neither make the amount nor leave the base.
    const int other = amount == 1 ? 2 : 1;
    (*roll)["roll"] = {other, other};
    EXPECT_FALSE(sim::FollowBoard(lines).empty()) << "a second version of " << roll->dump();
}

}  // namespace
