/*
 * Turns a granted reward into the gem or the XP event; any other id raises nothing.
 */
#include "core/event_manager.h"

#include "core/wallet/reward_data.h"

namespace Zuvo {

void EventManager::OnCurrencyEarned(const std::string& rewardId, int amount) {
    if (rewardId == Dadova::kGem)
        RaiseOnGemEarned(amount);
    else if (rewardId == Dadova::kXp)
        RaiseOnXpEarned(amount);
}

}  // namespace Zuvo
