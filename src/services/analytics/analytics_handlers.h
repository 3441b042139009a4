#pragma once

#include "services/ads/reward_ad_data.h"
#include "services/analytics/analytics_manager.h"

// The handlers that turn game facts into events. All live in the "Loading" library:
//
//     InLoading<GamePlayAnalyticsHandler>().GemSpend(GemSpendLocation::ChestOpen, price);
namespace Zuvo::Dadova::Analytics {

class AnalyticsHandler : public CustomBehaviour {
protected:
    void OnStart() override;

    // Sends the named event, and the design event whose id is the name followed by each value.
    void Report(const std::string& name, const platform::EventParameters& parameters);
    // The same, with the last parameter carried as the design event's number.
    void ReportWithValue(const std::string& name, platform::EventParameters parameters, const char* key,
                         int value);

    Ref<AnalyticsManager> analyticsManager;
};

class AdAnalyricsHandler : public AnalyticsHandler {
public:
    static constexpr const char* kAdNotLoaded = "ad-not-loaded";

    void RewardedAdInfoAttempt(Plugins::RewardAdPlaceType place);
    void RewardedAdSuccess(Plugins::RewardAdPlaceType place);
    void RewardedAdInfoFailed(Plugins::RewardAdPlaceType place, const std::string& error);
};

class FortuneRoomAnalyticsHandler : public AnalyticsHandler {
public:
    void FortuneRoomVisited();
    void FortuneRoomStarted(const std::string& mode, const std::string& retryCount);
    void FortuneRoomEnded(const std::string& isJoker, const std::string& mode, const std::string& round,
                          const std::string& continueCount);
};

class GamePlayAnalyticsHandler : public AnalyticsHandler {
public:
    // A match is reported by the names of its mode and of its kind of seating, such as "Classic" and "Team".
    void GameStarted(const std::string& gameMode, const std::string& playMode, int entryFee);
    void GameCompleted(const std::string& roomName, const std::string& gameMode, const std::string& playMode,
                       int entryFee, int rank);
    void FirstTenMatchesResult(const std::string& roomName, const std::string& playMode, int entryFee,
                               int rank);
    void UndoUsed(const std::string& gameMode, const std::string& playMode, int entryFee);
    void GemSpend(GemSpendLocation location, int gems);
    void TutorialInfo(const std::string& tutorialName, int step);
    void TutorialSkipped(int step);

    int GetCompleteMatchCount() const;
    void SetCompleteMatchCount(int count);

private:
    void ReportTutorial(const std::string& name, platform::EventParameters parameters);
};

class LeaderboardAnalyticsManager : public AnalyticsHandler {
public:
    void LeaderboardJoined(const std::string& eventId, int lateDayCount);
    void LeaderboardVisited(const std::string& eventId, int rank, int score);
    void LeaderboardEnded(const std::string& eventId, int lateDayCount, int rank, int score);
};

class SystemAnalyticsHandler : public AnalyticsHandler {
public:
    void XpLevelReached(const std::string& level);
    void XpRewardClaim(const std::string& level);
    void CollectionUnlockData(int chestCount, const std::string& collectionType,
                              const std::string& collectionName);
    static std::string GetCollectionBucketName(int count);
};

}  // namespace Zuvo::Dadova::Analytics
