/*
 * Finds the rewards and pictures that belong to an event. The rows are keyed by statistic, so an
 * event id is first turned into its event record through the leaderboard handler, and the record's
 * statistic name is compared with the name of each row's enum value. A lookup that finds nothing
 * gives null or an empty sprite.
 */
#include "events/leaderboard/leader_board_assets.h"

#include "core/enum_name.h"
#include "events/leaderboard/leader_board_event_handler.h"

namespace Zuvo::NewLeaderboard {
namespace {

// The first matching row wins, and events that share a statistic share their row. An unknown id is
// logged by GetEventData and matches nothing. The result points into rows, so it lasts only as
// long as they stay unchanged.
template <class Row>
const Row* FindByStatistic(const std::vector<Row>& rows, const std::string& eventId) {
    const EventData* event = Leaderboards().GetEventData(eventId);
    for (const Row& row : rows) {
        if (event && NameOf(row.eventID) == event->statisticName)
            return &row;
    }
    return nullptr;
}

}  // namespace

// With rows for ranks 1 to 1 and 2 to 5, rank 3 gets the second row and rank 6 gets null. Where
// ranges overlap, the earlier row wins.
const RewardDetails* EventRewardData::GetRewardDetails(int rank) const {
    for (const RewardDetails& row : rewardDetails) {
        if (row.RewardLowerBound <= rank && rank <= row.RewardUpperBound)
            return &row;
    }
    return nullptr;
}

const RewardDetails* LeaderBoardRewardDataSO::GetRewards(int rank, const std::string& eventId) const {
    const EventRewardData* group = FindByStatistic(eventRewardDataList, eventId);
    return group ? group->GetRewardDetails(rank) : nullptr;
}

const LeaderBoardEventDetails* LeaderBoardEventDataSO::GetLeaderBoardEventByEventID(
    const std::string& eventId) const {
    return FindByStatistic(leaderBoardEventDetails, eventId);
}

const LeaderBoardEventDetails* LeaderBoardEventDataSO::FindOrLog(const std::string& eventId) const {
    const LeaderBoardEventDetails* details = GetLeaderBoardEventByEventID(eventId);
    if (!details)
        Log::Error("No Event Found With " + eventId);
    return details;
}

Template<EventButton> LeaderBoardEventDataSO::GetEventButton(const std::string& eventId) const {
    const LeaderBoardEventDetails* details = FindOrLog(eventId);
    return details ? details->eventButton : nullptr;
}

Sprite LeaderBoardEventDataSO::GetEventScoreSpriteByEventID(const std::string& eventId) const {
    const LeaderBoardEventDetails* details = FindOrLog(eventId);
    return details ? details->eventScoreSprite : Sprite();
}

// Unlike the button and the score sprite, a missing row is not logged here.
Sprite LeaderBoardEventDataSO::GetEventBannerSpriteByEventID(const std::string& eventId) const {
    const LeaderBoardEventDetails* details = GetLeaderBoardEventByEventID(eventId);
    return details ? details->eventBannerSprite : Sprite();
}

Sprite LeaderBoardEventDataSO::GetRankSprite(int rank) const {
    // Ranks count from 1 and the list from 0, so rank 3 reads index 2.
    return rank >= 1 && rank <= std::ssize(rankSprite) ? rankSprite[rank - 1] : Sprite();
}

}  // namespace Zuvo::NewLeaderboard
