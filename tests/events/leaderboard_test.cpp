/*
 * Drives the leaderboard events end to end: captures are raised through EventManager, screens are
 * read and tapped by node path, and the live Leaderboards() data supplies the expected numbers.
 * Bots carry a list of timed session scores drawn up in advance, so a test can work out a rank for
 * a moment the clock has yet to reach and then skip there. One fixture plays through the event of
 * the first week; the other closes the game, moves the clock or overrides the "leaderboard"
 * config. An override has to be set before GoHome or Restart, which is when its events are picked
 * up. The calendar test at the end needs no running game.
 */
#include "core/event_manager.h"
#include "core/json/json.h"
#include "core/time/custom_timer.h"
#include "events/events_test.h"
#include "events/leaderboard/bot_data_handler.h"
#include "events/leaderboard/leader_board_event_handler.h"
#include "rooms/config/config_texts.h"

namespace {

using namespace Zuvo;
using namespace Zuvo::NewLeaderboard;
using testing::ElementsAre;

// The tests begin on the Monday of a week that counts captures.
class LeaderboardTest : public EventsTest {
protected:
    // Raises the event directly, so no match has to be running. A count of zero raises nothing, as
    // when the score in the first test needs no topping up.
    static void Capture(int pawns) {
        for (int i = 0; i < pawns; ++i)
            EventManager::RaiseOnKillPawn();
    }
    static int Score() { return Leaderboards().GetLocalPlayerScore("KillEvent"); }
    // By every bot's last session of the event, played or still to come.
    static int RankAtTheEnd(int score) {
        const auto& bots = Leaderboards().GetActiveEventData("KillEvent")->botDataList;
        // Only a strictly higher score pushes the player down, so a tie goes to the player:
        // against final scores of 9, 7 and 7, a score of 7 ranks 2. A bot without sessions is
        // never ahead.
        return 1 + static_cast<int>(std::ranges::count_if(bots, [&](const CurrentBotDetails& bot) {
                   return !bot.scorePerSessionList.empty() && bot.scorePerSessionList.back().score > score;
               }));
    }

    // Reads the last session of each bot as its total, which works because session scores are
    // running totals. A bot without sessions counts as 0, so the result is never negative.
    static int TopScoreAtTheEnd() {
        int top = 0;
        for (const CurrentBotDetails& bot : Leaderboards().GetActiveEventData("KillEvent")->botDataList)
            top = std::max(top, bot.scorePerSessionList.empty() ? 0 : bot.scorePerSessionList.back().score);
        return top;
    }

    void OpenTheBoard() {
        Tap("Tabs/Events");
        Tap("Joined/KillEvent");
    }
};

TEST_P(LeaderboardTest, AnEventIsJoinedClimbedEndedAndClaimedOnce) {
    Arrive();
    EXPECT_THAT(DesignEvents("Leaderboard_joined"), ElementsAre("Leaderboard_joined:KillEvent:0"));
    OpenTheBoard();
    // With no captures yet the player stands far down the list, out of sight, so the pinned row
    // shows their rank.
    const int lowRank = std::stoi(TextOf("Pinned/Rank/Value"));
    EXPECT_GT(lowRank, 50);
    const int best = std::stoi(TextOf("Rows/Row/Score/Value"));
    EXPECT_LE(std::stoi(TextOf("Rows/Row#5/Score/Value")), best);
    game.Back();

    // Starting from 0, this brings the player level with the leading bot, which is enough for
    // first place. The pinned row then gives way to the real one until the drag below scrolls that
    // out of view.
    Capture(best);
    Tap("Joined/KillEvent");
    EXPECT_FALSE(IsShown("Pinned")) << "a tie goes to the player, whose own row is in sight";
    game.Drag({540, 1700}, {540, 700});
    EXPECT_EQ(TextOf("Pinned/Rank/Value"), "1");
    game.Back();

    // The bots play on all week, so a tie on Monday morning is no win on Sunday night. One short of the
    // week's best total comes second or lower.
    ASSERT_GT(RankAtTheEnd(best), 1);
    // The assertion above means some bot ends beyond best, so the top total less one is at least
    // best and the capture count below cannot be negative. With best 30 and a final top of 90, the
    // score becomes 89 after 59 more captures, and the bot on 90 still finishes ahead.
    const int score = std::max(best, TopScoreAtTheEnd() - 1);
    Capture(score - best);
    const int finalRank = RankAtTheEnd(score);
    ASSERT_GT(finalRank, 1);
    const RewardDetails* prize = Leaderboards().leaderBoardRewardDataSO.GetRewards(finalRank, "KillEvent");
    ASSERT_TRUE(prize);
    const std::string currency = prize->rewardType.stringId;
    const int quantity = prize->RewardQuantity;
    // The balance has to be read before the claim, because the check after the restart expects
    // exactly one prize on top of it.
    const int balance = Zuvo::Dadova::Wallet().GetRewardValue(currency);
    game.Skip(7 * kDay);
    WaitForText("Event Completed");
    EXPECT_EQ(Leaderboards().GetLocalPlayerRank("KillEvent"), finalRank);
    WaitFor("Joined/GoldEvent");
    // Raised after the end but before the claim, while the old score is still held, so a late
    // capture that slipped in would show as score + 1.
    Capture(1);
    EXPECT_EQ(Score(), score) << "captures count no longer";

    Tap("Joined/KillEvent");
    WaitForText("You finished in place " + std::to_string(finalRank));
    EXPECT_EQ(TextOf("Rows/Row#" + std::to_string(finalRank) + "/Score/Value"), std::to_string(score))
        << "the board agrees with the result";
    Tap("EventResult/Stage/Panel/Claim");
    Tap("Leaderboard/Header/Back");
    EXPECT_FALSE(IsShown("KillEvent"));
    // A relaunch is where an unsaved claim would show itself: the popup would return, the prize
    // could be paid again, or a second ended event would be logged.
    Restart();
    game.Wait(1);
    EXPECT_FALSE(IsShown("EventResult"));
    EXPECT_EQ(Zuvo::Dadova::Wallet().GetRewardValue(currency), balance + quantity);
    EXPECT_EQ(Score(), 0);
    EXPECT_THAT(DesignEvents("Leaderboard_ended"),
                ElementsAre("Leaderboard_ended:KillEvent:0:" + std::to_string(finalRank)));
}

TEST_P(LeaderboardTest, APublicMatchPlayedByTapsClimbsTheBoard) {
    Arrive();
    const int rankBefore = Leaderboards().GetLocalPlayerRank("KillEvent");
    int captures = 0;
    // Counts from the same event that feeds the score, so the final comparison holds even if a
    // match brings more than the three captures waited for.
    EventManager::onKillPawn->Subscribe([&] { ++captures; });
    Tap("Menu/Play");
    Tap("Players/4");
    Tap("Start");
    // Each poll taps whatever the match offers at that moment, be it the dice, a ringed pawn or a
    // move, then lets half a second pass. The tappable nodes are listed anew each time, since a
    // tap changes what is on offer.
    const auto playOn = [&] {
        for (const VisibleNode& offer : ListTappableNodes(game.GetApp().GetRuntime())) {
            if (const std::string& name = offer.node->GetName();
                name == "Dice" || name == "Ring" || name == "Move")
                game.Tap(offer.rect.GetCenter());
        }
        game.Wait(0.5);
        return captures >= 3;
    };
    WaitUntil(playOn, "three captures", 60);
    game.Back();
    Tap("Choices/Yes");
    WaitForScene("Home");

    OpenTheBoard();
    EXPECT_EQ(TextOf("Pinned/Score/Value"), std::to_string(captures));
    EXPECT_LT(std::stoi(TextOf("Pinned/Rank/Value")), rankBefore);
    Tap("Pinned");
    WaitFor("MiniProfile");
}

TEST_P(LeaderboardTest, AnEndWithoutARewardOpensNoPopup) {
    Arrive();
    OpenTheBoard();
    game.Skip(7 * kDay);
    WaitForText("Event Complete");
    // Leaves time for a popup to open late; checking at once could pass before it had the chance.
    game.Wait(2);
    EXPECT_FALSE(IsShown("EventResult"));
    game.Back();
    EXPECT_FALSE(IsShown("KillEvent"));
}

ON_BOTH_VISITS(LeaderboardTest);

class LeaderboardRecordTest : public GameTest {
protected:
    // Scores enough for first place, then lets the given days pass with the game closed. The claim
    // is left undone, so the next launch has to deal with the finished event.
    void WinAndComeBackAfter(int days) {
        GoHome();
        // More than any bot captures in a week.
        for (int i = 0; i < 500; ++i)
            EventManager::RaiseOnKillPawn();
        game.Step();
        game.Kill();
        game.Skip(days * EventsTest::kDay);
        // A long absence also brings the welcome-back gift. Its record is cleared between the kill
        // and the start, so that the launch has no absence to greet and the leaderboard popup is
        // what the test meets.
        game.Set("welcomeBackData", std::nullopt);
        game.Start();
        WaitForLaunch();
    }
    static std::vector<std::string> Joined() {
        return IdsOf(Leaderboards().activeEventDataList, &ActiveEventData::eventId);
    }
};

TEST_F(LeaderboardRecordTest, AWaitingRewardIsOfferedAtLaunch) {
    WinAndComeBackAfter(18);
    WaitForText("You finished in place 1");
    game.Back();
    WaitUntilGone("EventResult");
    EXPECT_TRUE(IsShown("Leaderboard"));
}

// A Win event of 50 that runs four days while the game stays closed, but for a look at the board each day.
TEST_F(LeaderboardRecordTest, AnEventThatRunsWithTheGameClosedRanksByTheBotsRealTotals) {
    game.GetWorld().configOverrides["leaderboard"] = R"({"eventDataList":[{"EventId":"WinEvent",
        "startDate":"03/01/2027 08:00:00","endDate":"03/05/2027 00:00:00","totalPlayers":50,
        "livePlayersCapacity":1,"statisticName":"Win"}]})";
    GoHome();
    // A copy on purpose: the game is killed and started again below, and the schedule drawn up at
    // the join must outlive that to serve as the yardstick.
    const std::vector<CurrentBotDetails> bots = Leaderboards().GetActiveEventData("WinEvent")->botDataList;
    // The player never wins here and stays on 0, so any bot with a positive score by the given
    // time is ahead. If 12 bots have scored, the player ranks 13.
    const auto botsAhead = [&](DateTime when) {
        return std::ranges::count_if(bots, [&](const CurrentBotDetails& bot) {
            return std::ranges::any_of(bot.scorePerSessionList, [&](const SessionScoreData& session) {
                return session.sessionTime <= when && session.score > 0;
            });
        });
    };
    for (int day = 1; day <= 4; ++day) {
        game.Kill();
        game.Skip(EventsTest::kDay);
        game.Set("welcomeBackData", std::nullopt);
        game.Start();
        WaitForLaunch();
        const int rank = 1 + static_cast<int>(botsAhead(CustomTimer::GetCurrentTime().value()));
        SCOPED_TRACE(day);
        // The first three skips land inside the event, so the board is opened by hand. The fourth
        // lands after midnight of 03/05, when the event is over and the launch itself brings up
        // the result.
        if (day < 4) {
            Tap("Tabs/Events");
            Tap("Joined/WinEvent");
            EXPECT_EQ(TextOf("Pinned/Rank/Value"), std::to_string(rank));
            int best = 0;
            for (const CurrentBotDetails& bot : bots)
                best = std::max(best, Find<BotDataHandler>().GetCurrentSessionScore(bot));
            EXPECT_EQ(std::stoi(TextOf("Rows/Row/Score/Value")), best);
            continue;
        }
        ASSERT_GT(rank, 40) << "nearly every bot won something in four days";
        WaitForText("You finished in place " + std::to_string(rank));
        EXPECT_EQ(TextOf("Pinned/Rank/Value"), std::to_string(rank));
    }
}

// A capture made in a match that began before the event did is not wiped when Home joins the event.
TEST_F(LeaderboardRecordTest, WhatIsScoredBeforeTheJoinIsKept) {
    game.GetWorld().configOverrides["leaderboard"] = R"({"eventDataList":[{"EventId":"Late",
        "startDate":"03/01/2027 09:10:00","endDate":"03/08/2027 00:00:00","totalPlayers":20,
        "livePlayersCapacity":1,"statisticName":"Kill"}]})";
    GoHome();
    EXPECT_THAT(Joined(), testing::IsEmpty());
    Tap("Menu/Play");
    Tap("Players/2");
    Tap("Start");
    WaitUntil([&] { return FindMyDice().has_value(); }, "the player's turn", 90);
    // Carries the clock past the 09:10 start while the match is still open. The capture that
    // follows therefore falls within the event but before Home has joined it.
    game.Skip(15 * 60);
    EventManager::RaiseOnKillPawn();
    game.Back();
    Tap("Choices/Yes");
    WaitForScene("Home");
    game.Wait(2);
    EXPECT_THAT(Joined(), ElementsAre("Late"));
    EXPECT_EQ(Leaderboards().GetLocalPlayerScore("Late"), 1);
    Restart();
    EXPECT_EQ(Leaderboards().GetLocalPlayerScore("Late"), 1);
}

TEST_F(LeaderboardRecordTest, AnEventThatComesRoundAgainStartsFromNothing) {
    // Four whole weeks bring the calendar back to a capture week. The id is the same as that of
    // the event won before, so the old 500 must not be carried into the new round.
    WinAndComeBackAfter(28);
    EXPECT_THAT(Joined(), ElementsAre("KillEvent"));
    EXPECT_EQ(Leaderboards().GetLocalPlayerScore("KillEvent"), 0);
    EXPECT_GT(Leaderboards().GetLocalPlayerRank("KillEvent"), 50);
}

TEST_F(LeaderboardRecordTest, ABadRecordChangesNothingAndAnOperatorsReplacesTheCalendar) {
    GoHome();
    // The first text does not parse at all; the second parses but holds no event list. Either way
    // the built-in calendar stays in force.
    for (const char* bad : {"{not json", "{}"}) {
        game.GetWorld().configOverrides["leaderboard"] = bad;
        Restart();
        EXPECT_THAT(Joined(), ElementsAre("KillEvent"));
    }
    // Solo is joined although its two dates are written in different forms and it names no player
    // count. Odd is left out, with its unknown statistic and its ISO end date, and does not take
    // Solo down with it.
    game.GetWorld().configOverrides["leaderboard"] = R"({"eventDataList":[
        {"EventId":"Odd","startDate":"2027-02-27T00:00:00","endDate":"2027-03-02T00:00:00","statisticName":"Luck"},
        {"EventId":"Solo","startDate":"2027-02-27T00:00:00","endDate":"03/02/2027 00:00:00","statisticName":"Win"}]})";
    Restart();
    EXPECT_THAT(Joined(), ElementsAre("Solo"));
    Tap("Tabs/Events");
    Tap("Joined/Solo");
    EXPECT_EQ(TextOf("Rows/Row/Rank/Value"), "1");
}

TEST_F(LeaderboardRecordTest, BotsScoreByTheirSchedule) {
    game.GetWorld().configOverrides["leaderboard"] = R"({"eventDataList":[
        {"EventId":"E","startDate":"03/01/2027 08:00:00","endDate":"03/02/2027 20:00:00","statisticName":"Goal"}]})";
    GoHome();
    auto& bots = Find<BotDataHandler>();
    // One game a session at 2.5 points, which rounds to the even 2.
    bots._botDataSO.botDetailList = {{1, 0, {8, 13, 20}, {{EventType::Goal, 2.5f}}}};
    CurrentBotDetails bot = bots.GetNumberOfBotData(1, "E").at(0);
    std::vector<std::string> schedule;
    for (const SessionScoreData& session : bot.scorePerSessionList)
        schedule.push_back(session.sessionTime.Format("%d %H:") + std::to_string(session.score));
    // Scores add up by 2 a session, so rounding comes before the sum: adding 2.5 first would give
    // 5 by the second session. Neither 08:00 on the first day nor 20:00 on the second, the bounds
    // of the event, appears as a session.
    EXPECT_THAT(schedule, ElementsAre("01 13:2", "01 20:4", "02 08:6", "02 13:8"));

    game.Skip(6 * EventsTest::kHour);
    EXPECT_EQ(bots.GetCurrentSessionScore(bot), 2);
    game.Skip(EventsTest::kDay);
    EXPECT_EQ(bots.GetCurrentSessionScore(bot), 8);
    EXPECT_EQ(BotDataHandler::GetUpdatedPlayerData(bot).lastSessionIndex, 3);
}

TEST_F(LeaderboardRecordTest, BotsOfEqualScoreStandInTheOrderOfTheExchanges) {
    GoHome();
    std::vector<CurrentBotDetails>& bots = Leaderboards().GetActiveEventData("KillEvent")->botDataList;
    bots.resize(3);
    // Cruz leads, and the two on 1 point come out in reverse of their order here. Swapping Ana
    // with Cruz gives exactly that, while a stable sort would put Ana before Bea.
    const std::pair<const char*, int> standings[] = {{"Ana", 1}, {"Bea", 1}, {"Cruz", 2}};
    for (std::size_t i = 0; i < bots.size(); ++i) {
        bots[i].playerData.playerName = standings[i].first;
        // The session lies an hour back so that its score already counts when the board opens.
        bots[i].scorePerSessionList = {
            {CustomTimer::GetCurrentTime().value().AddHours(-1), standings[i].second}};
    }
    Tap("Tabs/Events");
    Tap("Joined/KillEvent");
    EXPECT_THAT((std::vector{TextOf("Rows/Row/Name"), TextOf("Rows/Row#2/Name"), TextOf("Rows/Row#3/Name")}),
                ElementsAre("Cruz", "Bea", "Ana"));
    EXPECT_EQ(TextOf("Rows/Row#4/Rank/Value"), "4");
}

TEST(LeaderboardCalendar, EveryZoneOnEveryDateFindsOneEventRunningAndOneToCome) {
    // Steps of five hours drift through the hours of the day, and the range takes in a new year
    // and a leap day.
    for (DateTime utc(2027, 12, 1); utc < DateTime(2028, 3, 5); utc = utc.AddHours(5)) {
        const std::string text =
            rooms::ComputeDefaultTexts(static_cast<rooms::Millis>(utc.ToUnixSeconds()) * 1000)
                .at("leaderboard");
        const auto events = *Utility::DeserializeObject<LeaderBoardEventConfig>(text).eventDataList;
        const auto statistics = IdsOf(events, &EventData::statisticName);
        ASSERT_EQ(std::set(statistics.begin(), statistics.end()).size(), events.size());
        // The text is computed from UTC alone, yet each player reads it by a local clock. These
        // offsets are the two extremes and the middle.
        for (const int zone : {-12, 0, 14}) {
            const DateTime now = utc.AddHours(zone);
            SCOPED_TRACE(now.ToString());
            ASSERT_EQ(
                std::ranges::count_if(events, [&](const EventData& event) { return event.IsRunningAt(now); }),
                1);
            ASSERT_GT(events.back().startDate, now);
            ASSERT_LE(events.front().startDate, now.AddDays(-12)) << "there is time to claim an ended one";
        }
    }
}

}  // namespace
