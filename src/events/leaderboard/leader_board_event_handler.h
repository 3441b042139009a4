#pragma once

#include "events/leaderboard/leader_board_assets.h"
#include "events/leaderboard/leader_board_records.h"

namespace Zuvo::NewLeaderboard {

// The leaderboard events: joins those that run, ranks the player among their bots and knows the rewards.
// It lives in the kept "Home" library.
class LeaderBoardEventHandler : public CustomBehaviour {
public:
    static constexpr const char* CURRENT_ACTIVE_EVENT_KEY = "CurrentAciveEventKey";

    // Sets the handler up from the remote record, once the trusted clock is set.
    void CheckForInitManager();
    void Init(const std::string& recordText);
    bool HasData() const { return leaderBoardEventConfig.eventDataList.has_value(); }

    // These three log an error when they find nothing.
    const EventData* GetEventData(const std::string& eventId) const;
    const EventData* GetEventDataFromStatsType(const std::string& statisticName) const;
    ActiveEventData* GetActiveEventData(const std::string& eventId);
    // For an id that is known to be listed; throws otherwise.
    const EventData& RequireEvent(const std::string& eventId) const;

    // Whether the player has joined it.
    bool IsEventActive(const std::string& eventId) const { return FindJoined(eventId) != nullptr; }
    bool IsEventComplete(const std::string& eventId) const;
    bool IsEventTimeActive(const std::string& statisticName) const;
    EventStats GetEventStats(const std::string& eventId) const;
    // Empty when there is none.
    std::string GetUpcomingEventId() const;

    void JoinRunningEvents();
    void AddNewActiveEvent(const std::string& eventId);
    // Joins the running event that counts this statistic, unless it is joined already.
    void JoinBeforeCounting(const std::string& statisticName);
    void OnEventStart(const std::string& eventId);
    void RemoveActiveEvent(std::string eventId);
    void RefreshAllEventData();
    void UpdateEventData(const std::string& eventId);
    void SaveActiveEventData() const;

    // From 1; a tie goes to the player.
    int GetLocalPlayerRank(const std::string& eventId) const;
    int GetLocalPlayerScore(const std::string& eventId) const;
    const RewardDetails* GetLocalPlayerReward(const std::string& eventId) const;
    bool IsRewardAvailable(const std::string& eventId) const;

    void OnLeaderboardVisited(const std::string& eventId) const;
    void OnLeaderboardEventClaim(const std::string& eventId) const;
    void OnRedirectToEventView(const std::string& eventId) const;

    // Aids for whoever writes a record: both only log.
    void GetDefaultData();
    void GetDateFormate() const;

    void OnEnable() override;
    void OnStart() override { CheckForInitManager(); }
    void OnDisable() override;

    LeaderBoardEventConfig leaderBoardEventConfig;
    // In joining order.
    std::vector<ActiveEventData> activeEventDataList;
    LeaderBoardEventDataSO leaderBoardEventSO;
    LeaderBoardRewardDataSO leaderBoardRewardDataSO;
    LeaderBoardEventConfig defaultLeaderBoardEventData;

private:
    const std::vector<EventData>& GetEvents() const;
    const ActiveEventData* FindJoined(const std::string& eventId) const;
    void LoadActiveEvents();
    bool IsStillListed(const ActiveEventData& joined) const;
    void RemoveEndedWithoutReward();
    void WriteBotScores(ActiveEventData& joined) const;
    void PromptClaim();
};

// The handler, from any scene once "Home" has loaded.
LeaderBoardEventHandler& Leaderboards();

}  // namespace Zuvo::NewLeaderboard
