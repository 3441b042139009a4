/*
 * Reads the bots' difficulty from the configured text at creation.
 */
#include "match/bots/bot_difficulty.h"

#include "match/bots/bot_difficulty_config.h"
#include "match/lookup.h"

namespace Zuvo::Dadova {

void BotDifficultyHandler::OnCreate() {
    Init(InLoading<BotDifficultyConfig>().GetConfigString());
}

void BotDifficultyHandler::Init(const std::string& configData) {
    try {
        botDifficultyData = Utility::DeserializeObject<BotDifficultyData>(configData);
    } catch (const Json::Error&) {
        // Also replaces a record read earlier; with every checker off, only moving out and random
        // moves remain.
        botDifficultyData = {};
    }
}

void BotDifficultyHandler::GetJson() const {
    Log::Info(Utility::SerializeObject(botDifficultyData));
}

}  // namespace Zuvo::Dadova
