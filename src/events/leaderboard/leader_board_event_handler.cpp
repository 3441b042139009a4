/*
 * Keeps track of which events the player has joined, and of the bots that the player is ranked
 * against in each. Loading starts once server time is known: the remote record is parsed, stored
 * joins are restored and tidied, and then a raised event tells the page to draw. The configuration
 * says which events exist and when they run, while activeEventDataList says which ones were
 * joined; joins and removals are written back to preferences. The player's own score lives in the
 * player profile, under the event's statistic, and is reset when an event is joined and when it is
 * removed.
 */
#include "events/leaderboard/leader_board_event_handler.h"

#include <algorithm>
#include <boost/describe/enum_from_string.hpp>
#include <cmath>

#include "core/event_manager.h"
#include "core/id_lookup.h"
#include "core/lookup.h"
#include "core/stored_record.h"
#include "core/time/custom_timer.h"
#include "events/leaderboard/bot_data_handler.h"
#include "events/leaderboard/event_view.h"
#include "events/leaderboard/leader_board_config.h"
#include "events/leaderboard/leader_board_view.h"
#include "inventory/profile/player_profile_manager.h"
#include "screens/home/bottom_bar.h"
#include "services/analytics/analytics_handlers.h"

namespace Zuvo::NewLeaderboard {
namespace {

using Dadova::Analytics::LeaderboardAnalyticsManager;
using PlayerProfile::PlayerProfileManager;
using Self = LeaderBoardEventHandler;

// Every bot's every session is stored, so a slip in the record must not ask for millions of them.
constexpr int kMostPlayers = 1000;
constexpr int kMostDays = 100;

// A name that matches no enum value leaves statistic at None, so unknown names and None itself are
// both refused. The limits are inclusive: 1000 players pass and 1001 do not.
bool IsUnplayable(const EventData& event) {
    EventType statistic = EventType::None;
    boost::describe::enum_from_string(event.statisticName.c_str(), statistic);
    const bool isUnplayable = statistic == EventType::None || event.totalPlayers < 0 ||
                              event.totalPlayers > kMostPlayers || event.livePlayersCapacity < 0 ||
                              (event.endDate - event.startDate).GetDays() > kMostDays;
    if (isUnplayable)
        Log::Warning("The event " + event.EventId +
                     " is left out: its statistic is unknown, or it is too large");
    return isUnplayable;
}

// A half goes to the even neighbour. The board loads only once server time has arrived.
int DaysSince(DateTime time) {
    // 1.4 days give 1, while 1.5 and 2.5 both give 2. Without a known time, value() throws.
    return static_cast<int>(std::lrint((CustomTimer::GetCurrentTime().value() - time).GetTotalDays()));
}

}  // namespace

LeaderBoardEventHandler& Leaderboards() {
    return InHome<LeaderBoardEventHandler>();
}

void LeaderBoardEventHandler::OnEnable() {
    EventManager::onDateTimeValueFetched->Subscribe(Bind(*this, &Self::CheckForInitManager));
}

void LeaderBoardEventHandler::OnDisable() {
    EventManager::onDateTimeValueFetched->Unsubscribe(Bind(*this, &Self::CheckForInitManager));
}

// Runs at each raise of the time event, so Init has to be repeatable: it replaces the
// configuration and the joined list instead of adding to them.
void LeaderBoardEventHandler::CheckForInitManager() {
    Log::Info("InitManager");
    if (!CustomTimer::GetCurrentTime())
        return;
    Init(InLoading<LeaderBoardConfig>().GetConfigString());
    // Raised after Init, because the listeners read the lists that Init fills.
    EventManager::RaiseOnLeaderBoardDataLoad();
}

// The order matters. Unplayable events go first, so that stored joins to them are dropped on
// loading. Stored joins load before new ones are made, or a running event would be joined again
// with new bots and a zeroed score. Ended events without a reward go before the prompt, so that a
// completed event it finds still has something to claim.
void LeaderBoardEventHandler::Init(const std::string& recordText) {
    Log::Info("Leaderboard Config :" + recordText);
    leaderBoardEventConfig = Utility::DeserializeObject<LeaderBoardEventConfig>(recordText);
    std::erase_if(*leaderBoardEventConfig.eventDataList, IsUnplayable);
    LoadActiveEvents();
    JoinRunningEvents();
    RefreshAllEventData();
    RemoveEndedWithoutReward();
    PromptClaim();
}

void LeaderBoardEventHandler::LoadActiveEvents() {
    // No stored record simply means that nothing has been joined yet.
    activeEventDataList = LoadStoredRecord<std::vector<ActiveEventData>>(CURRENT_ACTIVE_EVENT_KEY)
                              .value_or(std::vector<ActiveEventData>());
    std::erase_if(activeEventDataList,
                  [this](const ActiveEventData& joined) { return !IsStillListed(joined); });
}

// An id may come round again, as the weekly events' do. The bots' sessions tell which time was joined.
bool LeaderBoardEventHandler::IsStillListed(const ActiveEventData& joined) const {
    // Say the event now starts on day 8. A bot whose last session was on day 5 falls before day 7,
    // so the join belongs to an earlier round and is dropped; a last session on day 7 or later
    // keeps it. Bots without sessions say nothing either way.
    const EventData* event = FindById(GetEvents(), &EventData::EventId, joined.eventId);
    return event && std::ranges::none_of(joined.botDataList, [&](const CurrentBotDetails& bot) {
               return !bot.scorePerSessionList.empty() &&
                      bot.scorePerSessionList.back().sessionTime < event->startDate.AddDays(-1);
           });
}

void LeaderBoardEventHandler::RemoveEndedWithoutReward() {
    // Loops over ids because RemoveActiveEvent erases from the list of records.
    for (const std::string& id : IdsOf(activeEventDataList, &ActiveEventData::eventId)) {
        if (IsEventComplete(id) && !IsRewardAvailable(id))
            RemoveActiveEvent(id);
    }
}

// Only the first entry is looked at, which is the earliest join, as new ones are added at the
// back.
void LeaderBoardEventHandler::PromptClaim() {
    const auto tabs = FindObjectFromLibrary<BottomBar>();
    if (tabs && !activeEventDataList.empty() && IsEventComplete(activeEventDataList.front().eventId))
        tabs->RedirectToLeaderBoardTab(Bind(*this, &Self::OnRedirectToEventView),
                                       activeEventDataList.front().eventId);
}

// The empty list is static so that the returned reference stays valid, and callers can loop
// without checking whether data has loaded.
const std::vector<EventData>& LeaderBoardEventHandler::GetEvents() const {
    static const std::vector<EventData> kNone;
    return HasData() ? *leaderBoardEventConfig.eventDataList : kNone;
}

const ActiveEventData* LeaderBoardEventHandler::FindJoined(const std::string& eventId) const {
    return FindById(activeEventDataList, &ActiveEventData::eventId, eventId);
}

const EventData* LeaderBoardEventHandler::GetEventData(const std::string& eventId) const {
    const EventData* event = FindById(GetEvents(), &EventData::EventId, eventId);
    if (!event)
        Log::Error("Event Not Found With " + eventId);
    return event;
}

// For callers that cannot go on without the event: it throws where GetEventData logs and returns
// null. The reference points into the configuration's list, so do not hold it across a reload.
const EventData& LeaderBoardEventHandler::RequireEvent(const std::string& eventId) const {
    if (const EventData* event = FindById(GetEvents(), &EventData::EventId, eventId))
        return *event;
    throw std::out_of_range("Event Not Found With " + eventId);
}

const EventData* LeaderBoardEventHandler::GetEventDataFromStatsType(const std::string& statisticName) const {
    const EventData* event = FindById(GetEvents(), &EventData::statisticName, statisticName);
    if (!event)
        Log::Error("Event Not Found With StatsType : " + statisticName);
    return event;
}

ActiveEventData* LeaderBoardEventHandler::GetActiveEventData(const std::string& eventId) {
    const auto joined = std::ranges::find(activeEventDataList, eventId, &ActiveEventData::eventId);
    if (joined != activeEventDataList.end())
        return &*joined;
    Log::Error("No Active Event Found With " + eventId);
    return nullptr;
}

bool LeaderBoardEventHandler::IsEventComplete(const std::string& eventId) const {
    const EventData* event = GetEventData(eventId);
    return event && CustomTimer::HasReached(event->endDate);
}

// Asks only whether the clock is within the event's dates, not whether the player has joined.
bool LeaderBoardEventHandler::IsEventTimeActive(const std::string& statisticName) const {
    const EventData* event = FindById(GetEvents(), &EventData::statisticName, statisticName);
    return event && event->IsRunningAt(CustomTimer::GetCurrentTime());
}

// Being joined is checked before the clock: an event that is not active counts as Upcoming
// whatever its dates. An active one is Running until its end has passed, and also while the time
// is unknown.
EventStats LeaderBoardEventHandler::GetEventStats(const std::string& eventId) const {
    if (!IsEventActive(eventId))
        return EventStats::Upcoming;
    const std::optional<DateTime> now = CustomTimer::GetCurrentTime();
    return now && RequireEvent(eventId).endDate < *now ? EventStats::Complete : EventStats::Running;
}

// Picks the first event in the record's order that has not started, so that order decides which
// one is shown. While the time is unknown it finds none.
std::string LeaderBoardEventHandler::GetUpcomingEventId() const {
    const std::optional<DateTime> now = CustomTimer::GetCurrentTime();
    for (const EventData& event : GetEvents()) {
        if (now && *now < event.startDate)
            return event.EventId;
    }
    Log::Info("No Upcoming Event Available");
    return {};
}

// Can be repeated freely, as AddNewActiveEvent skips events that are already joined.
void LeaderBoardEventHandler::JoinRunningEvents() {
    for (const EventData& event : GetEvents()) {
        if (event.IsRunningAt(CustomTimer::GetCurrentTime()))
            AddNewActiveEvent(event.EventId);
    }
}

void LeaderBoardEventHandler::AddNewActiveEvent(const std::string& eventId) {
    // Joining twice would add a second set of bots and wipe the score made since the first join.
    if (IsEventActive(eventId))
        return;
    const EventData& event = RequireEvent(eventId);
    // Bots fill the places not set aside for live players: 50 players with a live capacity of 1
    // make 49 bots.
    const int bots = event.totalPlayers - event.livePlayersCapacity;
    activeEventDataList.push_back({eventId, InHome<BotDataHandler>().GetNumberOfBotData(bots, eventId)});
    Log::Info("Fetched Online PlayerData");
    WriteBotScores(activeEventDataList.back());
    SaveActiveEventData();
    InLoading<LeaderboardAnalyticsManager>().LeaderboardJoined(eventId, DaysSince(event.startDate));
    // Points collected under this statistic before the join must not count towards the event.
    InHome<PlayerProfileManager>().ResetLeaderBoardEventStat(event.statisticName);
}

// Counting starts with the join, so a score made before Home has joined, such as in a match that began before
// the event did, joins first and is kept.
void LeaderBoardEventHandler::JoinBeforeCounting(const std::string& statisticName) {
    const EventData* event = FindById(GetEvents(), &EventData::statisticName, statisticName);
    if (event && event->IsRunningAt(CustomTimer::GetCurrentTime()))
        AddNewActiveEvent(event->EventId);
}

// A device that slept through the whole event does not join it: it would win against bots that never scored.
void LeaderBoardEventHandler::OnEventStart(const std::string& eventId) {
    if (!IsEventComplete(eventId))
        AddNewActiveEvent(eventId);
    // The page is rebuilt in either case, so the upcoming tile goes even when the event was not
    // joined.
    InScene<EventView>().OnEventStart(eventId);
}

// Takes the id by value, because a caller may pass the very string held in the record that is
// erased here.
void LeaderBoardEventHandler::RemoveActiveEvent(std::string eventId) {
    // An unlisted event throws here, before the score or the list has changed.
    InHome<PlayerProfileManager>().ResetLeaderBoardEventStat(RequireEvent(eventId).statisticName);
    std::erase_if(activeEventDataList,
                  [&](const ActiveEventData& joined) { return joined.eventId == eventId; });
    SaveActiveEventData();
}

// Scores are matched to bots by position, so the score at index i has to belong to the bot at
// index i. Saving is left to the callers.
void LeaderBoardEventHandler::WriteBotScores(ActiveEventData& joined) const {
    const std::string& statistic = RequireEvent(joined.eventId).statisticName;
    const std::vector<int> scores =
        InHome<BotDataHandler>().GetUpdatedAllBotData(joined.botDataList, joined.eventId);
    for (std::size_t i = 0; i < scores.size(); ++i)
        joined.botDataList[i].playerData.SetLeaderBoardStats(statistic, scores[i]);
}

// Saves once after all events are updated, not once for each.
void LeaderBoardEventHandler::RefreshAllEventData() {
    for (ActiveEventData& joined : activeEventDataList)
        WriteBotScores(joined);
    SaveActiveEventData();
}

// Writes the bots' current scores and then moves their profiles on. The new values stay in memory
// until SaveActiveEventData is next called.
void LeaderBoardEventHandler::UpdateEventData(const std::string& eventId) {
    if (ActiveEventData* joined = GetActiveEventData(eventId)) {
        WriteBotScores(*joined);
        std::ranges::for_each(joined->botDataList, BotDataHandler::GetUpdatedPlayerData);
    }
}

// The whole list is one string under one key, so each save replaces the last, and LoadActiveEvents
// reads it back.
void LeaderBoardEventHandler::SaveActiveEventData() const {
    Prefs().SetString(CURRENT_ACTIVE_EVENT_KEY, Utility::SerializeObject(activeEventDataList));
}

// The score is stored by statistic, so events that share a statistic read the same number.
int LeaderBoardEventHandler::GetLocalPlayerScore(const std::string& eventId) const {
    return InHome<PlayerProfileManager>().playerData.GetLeaderBoardStatsById(
        RequireEvent(eventId).statisticName);
}

int LeaderBoardEventHandler::GetLocalPlayerRank(const std::string& eventId) const {
    const ActiveEventData* joined = FindJoined(eventId);
    // By the bots' schedules rather than their counters, which are written only now and then.
    const auto isAhead = [own = GetLocalPlayerScore(eventId)](const CurrentBotDetails& bot) {
        // Only a strictly higher score is ahead, so the player wins ties. With 40 points against
        // bots on 55, 40 and 12, one bot is ahead and the rank is 2.
        return BotDataHandler::GetCurrentSessionScore(bot) > own;
    };
    return 1 + (joined ? static_cast<int>(std::ranges::count_if(joined->botDataList, isAhead)) : 0);
}

const RewardDetails* LeaderBoardEventHandler::GetLocalPlayerReward(const std::string& eventId) const {
    // The check is needed because GetLocalPlayerRank answers 1 for an event that was not joined,
    // which would otherwise earn the top prize.
    return IsEventActive(eventId) ? leaderBoardRewardDataSO.GetRewards(GetLocalPlayerRank(eventId), eventId)
                                  : nullptr;
}

bool LeaderBoardEventHandler::IsRewardAvailable(const std::string& eventId) const {
    const RewardDetails* reward = GetLocalPlayerReward(eventId);
    // A reward row with a quantity of zero counts as no reward, so an ended event that earns it is
    // dropped without a claim.
    return reward && reward->RewardQuantity > 0;
}

void LeaderBoardEventHandler::OnLeaderboardVisited(const std::string& eventId) const {
    InLoading<LeaderboardAnalyticsManager>().LeaderboardVisited(eventId, GetLocalPlayerRank(eventId),
                                                                GetLocalPlayerScore(eventId));
}

// Has to run before RemoveActiveEvent, which clears the score and the bots that these figures are
// computed from.
void LeaderBoardEventHandler::OnLeaderboardEventClaim(const std::string& eventId) const {
    InLoading<LeaderboardAnalyticsManager>().LeaderboardEnded(
        eventId, DaysSince(RequireEvent(eventId).endDate), GetLocalPlayerRank(eventId),
        GetLocalPlayerScore(eventId));
}

void LeaderBoardEventHandler::OnRedirectToEventView(const std::string& eventId) const {
    // The event may have been removed by the time the tab opens, so it is checked again before the
    // board is shown.
    if (const auto board = FindObjectFromLibrary<LeaderBoardView>(); board && IsEventActive(eventId))
        board->ShowView(eventId);
}

// Fills the dates of the default record from their text forms and logs the record as serialized
// text. The loaded configuration is not touched.
void LeaderBoardEventHandler::GetDefaultData() {
    if (defaultLeaderBoardEventData.eventDataList) {
        for (EventData& event : *defaultLeaderBoardEventData.eventDataList) {
            event.startDate = Utility::DeserializeObject<DateTime>(event.startDateString);
            event.endDate = Utility::DeserializeObject<DateTime>(event.endDateString);
        }
    }
    Log::Info(Utility::SerializeObject(defaultLeaderBoardEventData));
}

void LeaderBoardEventHandler::GetDateFormate() const {
    Log::Info(Utility::SerializeObject(CustomTimer::GetTimeToShow().ToString()));
}

}  // namespace Zuvo::NewLeaderboard
