#pragma once

#include "core/time/date_time.h"
#include "inventory/profile/player_data.h"

// The remote record of the leaderboard events, and the stored record of those that the player has joined.
namespace Zuvo::NewLeaderboard {

struct EventData {
    // No event runs at a time that the trusted clock cannot give yet.
    bool IsRunningAt(std::optional<DateTime> time) const {
        return time && startDate <= *time && *time < endDate;
    }

    std::string EventId;
    // In the player's own wall-clock time.
    DateTime startDate;
    DateTime endDate;
    int totalPlayers = 0;
    // The places that are not given to bots.
    int livePlayersCapacity = 0;
    int refreshInterval = 0;
    // A member name of LeaderBoardStatsTypes.
    std::string statisticName;
    int minStatisticValue = 0;
    std::string startDateString;
    std::string endDateString;
};
BOOST_DESCRIBE_STRUCT(EventData, (),
                      (EventId, startDate, endDate, totalPlayers, livePlayersCapacity, refreshInterval,
                       statisticName, minStatisticValue, startDateString, endDateString))

struct LeaderBoardEventConfig {
    // Taking a text without the list for an empty one would drop every joined event.
    std::string FindFault() const { return eventDataList ? "" : "eventDataList is missing"; }

    std::optional<std::vector<EventData>> eventDataList;
};
BOOST_DESCRIBE_STRUCT(LeaderBoardEventConfig, (), (eventDataList))

struct SessionScoreData {
    DateTime sessionTime;
    // The bot's whole score once this session has passed.
    int score = 0;
};
BOOST_DESCRIBE_STRUCT(SessionScoreData, (), (sessionTime, score))

struct CurrentBotDetails {
    PlayerProfile::PlayerData playerData;
    std::vector<SessionScoreData> scorePerSessionList;
    // The session up to which the bot's profile has grown.
    int lastSessionIndex = 0;
};
BOOST_DESCRIBE_STRUCT(CurrentBotDetails, (), (playerData, scorePerSessionList, lastSessionIndex))

struct ActiveEventData {
    std::string eventId;
    std::vector<CurrentBotDetails> botDataList;
    std::vector<PlayerProfile::PlayerData> livePlayerDatas;
};
BOOST_DESCRIBE_STRUCT(ActiveEventData, (), (eventId, botDataList, livePlayerDatas))

enum class EventStats { Upcoming, Running, Complete };

}  // namespace Zuvo::NewLeaderboard
