/*
 * Turns reward tables into lists of rewards, either row by row or by weighted random draws.
 */
#include "inventory/reward_containers.h"

#include "engine/core/random.h"
#include "match/results/probability_calculator.h"

namespace Zuvo::Dadova {

std::vector<RewardData> FixRewardDataContainer::GetRewardDataList() const {
    std::vector<RewardData> rewards;
    for (const FixRewardData& row : rewardDataList)
        rewards.push_back(row.GetRewardData());
    return rewards;
}

int ProbabilityRewardData::GetQuantity() const {
    return Random::Int(min, max);
}

RewardList ProbabilityRewardDataContainer::GetRewardData(int quantity) const {
    if (quantity <= 0)
        return std::nullopt;
    std::vector<RewardData> rewards;
    // Each draw sees the full table, so one row can come up several times: a quantity of 3 gives
    // three entries, perhaps all of one type. The amount comes from the row's range, not from its
    // quantity field.
    while (std::ssize(rewards) < quantity) {
        const ProbabilityRewardData& row =
            ProbabilityRewardDataList.at(ProbabilityCalculator::Calculate(GetProbabilityList()));
        rewards.push_back({row.rewardType, row.GetQuantity()});
    }
    return rewards;
}

// Keeps the order of the rows, because the index drawn from these weights is used to pick the row.
std::vector<int> ProbabilityRewardDataContainer::GetProbabilityList() const {
    std::vector<int> weights;
    for (const ProbabilityRewardData& row : ProbabilityRewardDataList)
        weights.push_back(row.probability);
    return weights;
}

}  // namespace Zuvo::Dadova
