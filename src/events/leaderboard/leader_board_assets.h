#pragma once

#include "core/json/engine_types.h"
#include "inventory/profile/player_data.h"

// The rewards and the looks of the events. Both go by an event's statistic, not by its id.
namespace Zuvo::NewLeaderboard {

class EventButton;

struct RewardDetails {
    ComponentId rewardType;
    Sprite RewardImage;
    int RewardQuantity = 0;
    // The ranks that it is for, both included.
    int RewardUpperBound = 0;
    int RewardLowerBound = 0;
};
BOOST_DESCRIBE_STRUCT(RewardDetails, (),
                      (rewardType, RewardImage, RewardQuantity, RewardUpperBound, RewardLowerBound))

struct EventRewardData {
    const RewardDetails* GetRewardDetails(int rank) const;
    std::string FindFault() const { return GetRewardDetails(1) ? "" : "no reward for rank 1"; }

    PlayerProfile::LeaderBoardStatsTypes eventID = PlayerProfile::LeaderBoardStatsTypes::None;
    std::vector<RewardDetails> rewardDetails;
};
BOOST_DESCRIBE_STRUCT(EventRewardData, (), (eventID, rewardDetails))

struct LeaderBoardRewardDataSO {
    // None for a rank that earns nothing.
    const RewardDetails* GetRewards(int rank, const std::string& eventId) const;

    std::vector<EventRewardData> eventRewardDataList;
};
BOOST_DESCRIBE_STRUCT(LeaderBoardRewardDataSO, (), (eventRewardDataList))

struct LeaderBoardEventDetails {
    PlayerProfile::LeaderBoardStatsTypes eventID = PlayerProfile::LeaderBoardStatsTypes::None;
    // Terms: its name, and what scores in it.
    std::string eventName;
    std::string eventRule;
    Sprite eventBannerSprite;
    Sprite eventScoreSprite;
    Template<EventButton> eventButton;
};

struct LeaderBoardEventDataSO {
    const LeaderBoardEventDetails* GetLeaderBoardEventByEventID(const std::string& eventId) const;
    Template<EventButton> GetEventButton(const std::string& eventId) const;
    Sprite GetEventScoreSpriteByEventID(const std::string& eventId) const;
    Sprite GetEventBannerSpriteByEventID(const std::string& eventId) const;
    // None below the top three.
    Sprite GetRankSprite(int rank) const;

    std::vector<LeaderBoardEventDetails> leaderBoardEventDetails;
    std::vector<Sprite> rankSprite;

private:
    const LeaderBoardEventDetails* FindOrLog(const std::string& eventId) const;
};

}  // namespace Zuvo::NewLeaderboard
