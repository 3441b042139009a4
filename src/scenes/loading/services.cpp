/*
 * Puts the services, analytics and remote configuration on three sibling nodes of the kept library
 * and connects them. AddServices leads: it has the two helpers build their nodes and passes the
 * resulting managers to FirebaseManager. The remote records are made by AddRecord, which gives
 * each an id, a key and a default text.
 */
#include "core/device.h"
#include "engine/assets/assets.h"
#include "events/leaderboard/leader_board_config.h"
#include "match/bots/bot_difficulty_config.h"
#include "match/dice/dice_roll_manipulation_config.h"
#include "platform/settings.h"
#include "scenes/loading/loading_scene.h"
#include "screens/tutorials/tutorial_config.h"
#include "services/analytics/analytics_handlers.h"
#include "services/config/application_update.h"
#include "services/start_up/firebase_manager.h"

namespace Zuvo::Dadova {
namespace {

using namespace Analytics;
using namespace Plugins_Firebase;

// Derives the key from the id, so that Tutorial gives TutorialConfig. Changing an id therefore
// changes the key as well.
template <class Record>
Record& AddRecord(Node& node, const std::string& id, std::string builtInText) {
    auto& record = node.Add<Record>();
    record.remoteConfingID = id;
    record.CONFIG_PREFS_KEY = id + "Config";
    record._defaultConfigString = std::move(builtInText);
    return record;
}

// Its built-in text is the one that the server offers by default.
template <class Record>
Record& AddRecord(Node& node, const std::string& id) {
    // The text is filled in afterwards because the record must exist, with its id, before it can
    // be asked for the remote id that names the asset. The Live id picks the file in every case,
    // so each record made this way needs a matching JSON file under config.
    auto& record = AddRecord<Record>(node, id, "");
    record._defaultConfigString = ReadAsset("config/" + record.GetRemoteId(ConfigType::Live) + ".json");
    return record;
}

FirebaseRemoteConfigManager& AddRemoteConfig(Node& kept) {
    Node& node = kept.AddChild("RemoteConfig");
    node.Add<ApplicationUpdateManager>();
    auto& config = node.Add<FirebaseRemoteConfigManager>();
    // Held in a member of its own, while the four records below go into baseConfigList.
    config.applicationVersionUpdateRCConfig = AddRecord<ApplicationUpdateConfig>(node, "ApplicationUpdate");
    config.baseConfigList.push_back(AddRecord<BotDifficultyConfig>(node, "BotDifficulty"));
    config.baseConfigList.push_back(AddRecord<DiceRollManipulationConfig>(node, "RollWeighting"));
    config.baseConfigList.push_back(AddRecord<TutorialConfig>(node, "Tutorial"));
    // The server works this one out from the calendar, so no text could be shipped for it.
    config.baseConfigList.push_back(
        AddRecord<NewLeaderboard::LeaderBoardConfig>(node, "Leaderboard", R"({"eventDataList":[]})"));
    return config;
}

AnalyticsManager& AddAnalytics(Node& kept) {
    Node& node = kept.AddChild("Analytics");
    auto& analytics = node.Add<AnalyticsManager>();
    // Logging follows the developer setting and is off for everyone else.
    analytics.isLogEnable = Device().settings.isDeveloper;
    analytics.flurryManager = node.Add<Zuvo::Plugins::Analytics::FlurryManager>();
    analytics.flurryManager->FLURRY_API_KEY = Device().settings.analyticsApiKey;
    analytics._gameAnalyticsManager = node.Add<Plugins_GameAnalytics::GameAnalyticsManager>();
    analytics._firebaseAnalyticsManager = node.Add<FirebaseAnalyticsManager>();
    // No reference to these five handlers is stored here; being on the node is all the setup that
    // they get.
    node.Add<AdAnalyricsHandler>();
    node.Add<FortuneRoomAnalyticsHandler>();
    node.Add<GamePlayAnalyticsHandler>();
    node.Add<LeaderboardAnalyticsManager>();
    node.Add<SystemAnalyticsHandler>();
    return analytics;
}

}  // namespace

void AddServices(Node& kept) {
    Node& node = kept.AddChild("Services");
    auto& services = node.Add<FirebaseManager>();
    // AddAnalytics builds the whole analytics node, though only this one manager is taken from its
    // result.
    services._firebaseAnalyticsManager = AddAnalytics(kept)._firebaseAnalyticsManager;
    services._firebaseCrashlyticsManager = node.Add<FirebaseCrashlyticsManager>();
    services._firebaseRemoteConfigManager = AddRemoteConfig(kept);
    services._firebasePushNotificationManager = node.Add<FirebasePushNotificationManager>();
}

}  // namespace Zuvo::Dadova
