/*
 * Ties the bots' difficulty record to the shared record configuration.
 */
#pragma once

#include "match/bots/bot_difficulty.h"
#include "services/config/base_config.h"

namespace Zuvo::Dadova {

class BotDifficultyConfig : public RecordConfig<BotDifficultyData> {};

}  // namespace Zuvo::Dadova
