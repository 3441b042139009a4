#pragma once

#include "core/behaviour.h"
#include "events/leaderboard/leader_board_records.h"

namespace Zuvo::NewLeaderboard {

using EventType = PlayerProfile::LeaderBoardStatsTypes;

struct BotScoreDetails {
    EventType eventID = EventType::None;
    float scorePerGame = 0;
};
BOOST_DESCRIBE_STRUCT(BotScoreDetails, (), (eventID, scorePerGame))

// A kind of bot: how much it plays, when, and how well.
struct BotDetails {
    float GetScorePerGame(std::string_view statisticName) const;
    std::string FindFault() const;

    int noOfGamePerDay = 0;
    // How far a day's games stray from that.
    int offset = 0;
    // Hours of the day, ascending.
    std::vector<int> sessionTimeList;
    std::vector<BotScoreDetails> botScoreDetails;
};
BOOST_DESCRIBE_STRUCT(BotDetails, (), (noOfGamePerDay, offset, sessionTimeList, botScoreDetails))

struct BotDataSO {
    std::string FindFault() const { return botDetailList.empty() ? "botDetailList is empty" : ""; }

    std::vector<BotDetails> botDetailList;
};
BOOST_DESCRIBE_STRUCT(BotDataSO, (), (botDetailList))

// Makes an event's bots, each with its scores scheduled in advance, and moves them along as time passes.
class BotDataHandler : public CustomBehaviour {
public:
    std::vector<CurrentBotDetails> GetNumberOfBotData(int count, const std::string& event);
    const BotDetails& GetBotDetails() const;
    // These work on the event that was last named to this handler.
    std::vector<SessionScoreData> GetAllSessionScore(const BotDetails& kind) const;
    std::vector<int> GetKillPerSessionList(const BotDetails& kind) const;
    static int GetCurrentSessionScore(const CurrentBotDetails& bot);
    static std::vector<int> AddGamesToSessions(const BotDetails& kind);
    static std::vector<int> GetGamePerSessionList(const BotDetails& kind) { return AddGamesToSessions(kind); }
    static std::vector<int> GenerateGamesPerSession(const BotDetails& kind);

    std::vector<int> GetUpdatedAllBotData(const std::vector<CurrentBotDetails>& bots,
                                          const std::string& event);
    // Grows the bot's profile by the sessions that have passed since it last grew.
    static CurrentBotDetails& GetUpdatedPlayerData(CurrentBotDetails& bot);
    static int GetOffLineSessionCount(const CurrentBotDetails& bot);
    static int GetRandomStats(int low, int high, int count);
    // Writes defaultLeaderBoardPlayerStats into defaultLeaderBotStatsData.
    void GetJson();

    BotDataSO _botDataSO;
    std::string defaultLeaderBotStatsData;
    std::vector<PlayerProfile::LeaderBoardPlayerStats> defaultLeaderBoardPlayerStats;

private:
    void SetEvent(const std::string& event);

    std::string eventId;
    std::string statsName;
};

}  // namespace Zuvo::NewLeaderboard
