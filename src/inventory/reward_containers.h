#pragma once

#include <optional>

#include "core/wallet/reward_data.h"

namespace Zuvo::Dadova {

using RewardList = std::optional<std::vector<RewardData>>;

// A table that hands out rewards.
struct BaseRewardDataContainer {
    virtual ~BaseRewardDataContainer() = default;
    virtual RewardList GetRewardData() const { return std::nullopt; }
    virtual RewardList GetRewardData(int /*quantity*/) const { return std::nullopt; }
};

struct FixRewardData {
    ComponentId rewardType;
    int quantity = 0;

    RewardData GetRewardData() const { return {rewardType, quantity}; }
};

struct FixRewardDataContainer : BaseRewardDataContainer {
    std::vector<FixRewardData> rewardDataList;

    virtual std::vector<RewardData> GetRewardDataList() const;
};

struct ProbabilityRewardData {
    ComponentId rewardType;
    int quantity = 0;
    int max = 0;
    int min = 0;
    int probability = 0;

    RewardData GetRewardData() const { return {rewardType, quantity}; }
    // From `min` up to, not including, `max`.
    int GetQuantity() const;
};

struct ProbabilityRewardDataContainer : BaseRewardDataContainer {
    std::vector<ProbabilityRewardData> ProbabilityRewardDataList;

    using BaseRewardDataContainer::GetRewardData;
    // That many draws by weight; no list at all for none.
    RewardList GetRewardData(int quantity) const override;
    std::vector<int> GetProbabilityList() const;
};

}  // namespace Zuvo::Dadova
