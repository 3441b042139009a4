/*
 * Keeps a list of owed rewards under one preference key until Pay credits it to the wallet. Owe
 * replaces the list that was there and does not add to it.
 */
#include "core/wallet/owed_rewards.h"

#include <algorithm>

#include "core/stored_record.h"
#include "core/wallet/data_manager.h"

namespace Zuvo::Dadova {

void OwedRewards::Owe(const std::vector<RewardData>& rewards) const {
    Prefs().SetString(_key, Utility::SerializeObject(rewards));
}

std::vector<RewardData> OwedRewards::Find() const {
    auto rewards = LoadStoredRecord<std::vector<RewardData>>(_key).value_or(std::vector<RewardData>{});
    // One bad entry rejects the whole list, which is then set aside. An empty list passes.
    const bool isSound = std::ranges::all_of(
        rewards, [](const RewardData& reward) { return reward.IsCoinOrGem() && reward.Quantity >= 0; });
    if (isSound)
        return rewards;
    SetAsideStoredRecord(_key, "an owed reward is not a sum of coins or gems");
    return {};
}

std::vector<RewardData> OwedRewards::Pay() const {
    std::vector<RewardData> rewards = Find();
    for (const RewardData& reward : rewards)
        Wallet().Grant(reward);
    // Comes after the grants, so if one of them throws, the debt stays stored.
    Prefs().DeleteKey(_key);
    return rewards;
}

}  // namespace Zuvo::Dadova
