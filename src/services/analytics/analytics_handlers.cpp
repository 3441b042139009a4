/*
 * Turns game events into analytics reports, each sent twice through the shared `AnalyticsManager`:
 * once as a name with keyed parameters, and once as a design id that strings the name and the
 * parameter values together. The public methods choose the name, keys and order, then go through
 * `Report`, `ReportWithValue` or `ReportTutorial`. `OnStart` has to run first, since it fetches
 * the manager. The one thing remembered between sessions is the count of completed matches, kept
 * in the preferences.
 */
#include "services/analytics/analytics_handlers.h"

#include "core/device.h"
#include "core/enum_name.h"
#include "services/analytics/analytics_constants.h"

namespace Zuvo::Dadova::Analytics {
namespace {

namespace Key = AnalyticsConstants;
using platform::EventParameters;
using Plugins::RewardAdPlaceType;
using std::to_string;

// The count is stored under this name on the player's device, so another name would start the
// count afresh.
constexpr const char* kCompleteMatchCountKey = "CompleteMatchCount";
constexpr int kFirstMatchesReported = 11;

// Only the values go into the id, so their order is part of its meaning: values a, b and 100 on
// "Game_Start" give "Game_Start:a:b:100". Reordering or adding a parameter changes the id that is
// reported. With no parameters, the id is the bare name.
std::string DesignId(std::string name, const EventParameters& parameters) {
    for (const auto& [key, value] : parameters)
        name += ":" + value;
    return name;
}

// The shared start of the match events, which keeps mode, type and fee at the same positions in
// each design id.
EventParameters MatchParameters(const std::string& gameMode, const std::string& playMode, int entryFee) {
    return {{Key::Game_Mode, gameMode}, {Key::Game_Type, playMode}, {Key::Entry_Fee, to_string(entryFee)}};
}

}  // namespace

void AnalyticsHandler::OnStart() {
    analyticsManager = InLoading<AnalyticsManager>();
}

void AnalyticsHandler::Report(const std::string& name, const EventParameters& parameters) {
    analyticsManager->KeyPairValueEvent(name, parameters);
    analyticsManager->NodeBaseDesignEvent(DesignId(name, parameters));
}

void AnalyticsHandler::ReportWithValue(const std::string& name, EventParameters parameters, const char* key,
                                       int value) {
    // Built before the value is added, so the value stays out of the id and goes along as a
    // number. An event "e1" with 0 late days, rank 3 and score 250 gives
    // "Leaderboard_ended:e1:0:3" with 250. Otherwise each score would make an id of its own.
    const std::string id = DesignId(name, parameters);
    parameters.emplace_back(key, to_string(value));
    analyticsManager->KeyPairValueEvent(name, parameters);
    // A float holds whole numbers exactly up to 16,777,216; the keyed event carries the exact
    // digits at any size.
    analyticsManager->NodeBaseDesignEvent(id, static_cast<float>(value));
}

void AdAnalyricsHandler::RewardedAdInfoAttempt(RewardAdPlaceType place) {
    Report("Rewarded_ad_attempt", {{Key::Ad_Location, NameOf(place)}});
}

void AdAnalyricsHandler::RewardedAdSuccess(RewardAdPlaceType place) {
    Report("Rewarded_ad_Success", {{Key::Ad_Location, NameOf(place)}});
}

void AdAnalyricsHandler::RewardedAdInfoFailed(RewardAdPlaceType place, const std::string& error) {
    // The error text also becomes the last part of the design id, so each different message gives
    // a different id.
    Report("Rewarded_ad_failed", {{Key::Ad_Location, NameOf(place)}, {Key::Failed_Log, error}});
}

void FortuneRoomAnalyticsHandler::FortuneRoomVisited() {
    // With no parameters, the design id is the event name alone.
    Report("Fortune_room_visit", {});
}

// The counts arrive as text and are passed on as they are.
void FortuneRoomAnalyticsHandler::FortuneRoomStarted(const std::string& mode, const std::string& retryCount) {
    Report("Fortune_room_started", {{Key::Mode, mode}, {Key::Retry_Count, retryCount}});
}

void FortuneRoomAnalyticsHandler::FortuneRoomEnded(const std::string& isJoker, const std::string& mode,
                                                   const std::string& round,
                                                   const std::string& continueCount) {
    Report("Fortune_room_ended", {{Key::Is_Joker, isJoker},
                                  {Key::Mode, mode},
                                  {Key::Round, round},
                                  {Key::Continue_Count, continueCount}});
}

void GamePlayAnalyticsHandler::GameStarted(const std::string& gameMode, const std::string& playMode,
                                           int entryFee) {
    Report("Game_Start", MatchParameters(gameMode, playMode, entryFee));
}

// The room name goes only into the early-match report, not into "Game_Complete".
void GamePlayAnalyticsHandler::GameCompleted(const std::string& roomName, const std::string& gameMode,
                                             const std::string& playMode, int entryFee, int rank) {
    EventParameters parameters = MatchParameters(gameMode, playMode, entryFee);
    // Added last, so the design id begins as that of "Game_Start" does after the name, and ends in
    // a part such as "Rank_1".
    parameters.emplace_back(Key::Result, "Rank_" + to_string(rank));
    Report("Game_Complete", parameters);
    FirstTenMatchesResult(roomName, playMode, entryFee, rank);
}

void GamePlayAnalyticsHandler::FirstTenMatchesResult(const std::string& roomName, const std::string& playMode,
                                                     int entryFee, int rank) {
    // Once the stored count reaches the limit, this report stops for good, in later sessions too,
    // as long as the preferences are kept.
    if (GetCompleteMatchCount() >= kFirstMatchesReported)
        return;
    // Raised before the report, which reads it back: a stored count of 2 is sent as "Matchno_3".
    SetCompleteMatchCount(GetCompleteMatchCount() + 1);
    Report("FirstTenMatchesResult", {{Key::Match_Count, "Matchno_" + to_string(GetCompleteMatchCount())},
                                     {Key::Game_Info, roomName + "_" + playMode},
                                     {Key::Entry_Fee, to_string(entryFee)},
                                     {Key::Result, "Rank_" + to_string(rank)}});
}

void GamePlayAnalyticsHandler::UndoUsed(const std::string& gameMode, const std::string& playMode,
                                        int entryFee) {
    Report("Undo_use", MatchParameters(gameMode, playMode, entryFee));
}

// The location is the only value in the design id; the gems go along as its number, so that
// amounts can be added up by location.
void GamePlayAnalyticsHandler::GemSpend(GemSpendLocation location, int gems) {
    // The dashboards read the gems spent from this key.
    ReportWithValue("Gems_Spend", {{Key::Location, NameOf(location)}}, Key::GemsEarned, gems);
}

void GamePlayAnalyticsHandler::TutorialInfo(const std::string& tutorialName, int step) {
    // The step is prefixed here and bare in `TutorialSkipped`, so step 3 reads "Step_3" in one
    // event and "3" in the other.
    ReportTutorial("Tutorial_Steps",
                   {{Key::Tutorial_Name, tutorialName}, {Key::Tutorial_Step, "Step_" + to_string(step)}});
}

void GamePlayAnalyticsHandler::TutorialSkipped(int step) {
    ReportTutorial("Tutorial_skip", {{Key::Tutorial_Step, to_string(step)}});
}

void GamePlayAnalyticsHandler::ReportTutorial(const std::string& name, EventParameters parameters) {
    // Built before the event id goes in; otherwise the name would stand twice, as in
    // "Tutorial_skip:Tutorial_skip:3".
    const std::string id = DesignId(name, parameters);
    // Put first, so the keyed event opens with its id, as the leaderboard events do.
    parameters.emplace(parameters.begin(), Key::Event_Id, name);
    analyticsManager->KeyPairValueEvent(name, parameters);
    analyticsManager->NodeBaseDesignEvent(id);
}

// Read from the preferences each time, so there is no copy in memory to keep in step.
int GamePlayAnalyticsHandler::GetCompleteMatchCount() const {
    return Prefs().GetInt(kCompleteMatchCountKey);
}

void GamePlayAnalyticsHandler::SetCompleteMatchCount(int count) {
    Prefs().SetInt(kCompleteMatchCountKey, count);
}

void LeaderboardAnalyticsManager::LeaderboardJoined(const std::string& eventId, int lateDayCount) {
    Report("Leaderboard_joined", {{Key::Event_Id, eventId}, {Key::Late_Day_Count, to_string(lateDayCount)}});
}

void LeaderboardAnalyticsManager::LeaderboardVisited(const std::string& eventId, int rank, int score) {
    // The rank is part of the design id and the score is its number, so scores are grouped by
    // event and rank.
    ReportWithValue("Leaderborad_visited", {{Key::Event_Id, eventId}, {Key::Rank, to_string(rank)}},
                    Key::Score, score);
}

void LeaderboardAnalyticsManager::LeaderboardEnded(const std::string& eventId, int lateDayCount, int rank,
                                                   int score) {
    ReportWithValue("Leaderboard_ended",
                    {{Key::Event_Id, eventId},
                     {Key::Late_Day_Count, to_string(lateDayCount)},
                     {Key::Rank, to_string(rank)}},
                    Key::Score, score);
}

void SystemAnalyticsHandler::XpLevelReached(const std::string& level) {
    Report("Xp_level_reached", {{Key::Xp_Level_No, level}});
}

void SystemAnalyticsHandler::XpRewardClaim(const std::string& level) {
    Report("XP_reward_claimed", {{Key::Xp_Level_No, level}});
}

void SystemAnalyticsHandler::CollectionUnlockData(int chestCount, const std::string& collectionType,
                                                  const std::string& collectionName) {
    // The range label stands in for the exact count, which keeps the number of different design
    // ids small.
    Report("Collection_Unlock_Data", {{Key::Chest_Count_Bucket, GetCollectionBucketName(chestCount)},
                                      {Key::Collection_Type, collectionType},
                                      {Key::Collection_Name, collectionName}});
}

// Each range includes its upper end and not its lower: 5 gives (5 - 1) / 5 = 0, "0-5", while 6
// gives 1, "5-10".
std::string SystemAnalyticsHandler::GetCollectionBucketName(int count) {
    constexpr int kBucketSize = 5;
    constexpr const char* kBuckets[] = {"0-5", "5-10", "10-15", "15-20"};
    // The upper bound is 5 * 4 = 20 and keeps the index inside the table: 21 would give index 4,
    // past the last label. A label added to the table raises the bound by itself, but the "20<"
    // text has to be changed by hand.
    return count >= 1 && count <= kBucketSize * std::ssize(kBuckets) ? kBuckets[(count - 1) / kBucketSize]
                                                                     : "20<";
}

}  // namespace Zuvo::Dadova::Analytics
