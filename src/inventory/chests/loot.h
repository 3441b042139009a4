#pragma once

#include <memory>
#include <optional>

#include "core/wallet/reward_data.h"
#include "inventory/chests/chest_type.h"

namespace Zuvo::CollectionSystem {
struct FacesSO;
}

namespace Zuvo::Dadova::ChestSystem {

struct ProbabilityCalculator {
    // An index drawn by weight; -1 for an empty list.
    static int Calculate(const std::vector<float>& probabilityList);
};

// One entry of a chest's loot table.
struct BaseReward {
    virtual ~BaseReward() = default;
    virtual std::vector<RewardData> GetRewards() const { return {}; }
    // How much the entry gives, as the info popup says it.
    virtual std::vector<std::string> GetRewardsCountList() const { return {}; }
};

struct Reward {
    ComponentId rewardType;
    int min = 0;
    int max = 0;

    int GetQuantity() const;
    std::string FindFault() const { return 0 < min && min <= max ? "" : "expected 0 < min <= max"; }
};
BOOST_DESCRIBE_STRUCT(Reward, (), (rewardType, min, max))

struct FixRewardSO : BaseReward {
    Reward reward;

    std::vector<RewardData> GetRewards() const override {
        return {{reward.rewardType, reward.GetQuantity()}};
    }
    std::vector<std::string> GetRewardsCountList() const override;
};

// A dice or a token, its weight, and which of its faces may come, counted from 1.
struct ProbabilityReward {
    ComponentId rewardType;
    int FaceStartingIndex = 1;
    int FaceEndingIndex = 1;
    float probability = 0;

    // Counted from 0.
    int GetFaceIndex() const;
    std::string FindFault() const {
        return 0 < FaceStartingIndex && FaceStartingIndex <= FaceEndingIndex ? ""
                                                                             : "the range of faces is empty";
    }
};
BOOST_DESCRIBE_STRUCT(ProbabilityReward, (), (rewardType, FaceStartingIndex, FaceEndingIndex, probability))

// Gives from Min to Max faces, each drawn on its own.
struct FaceProbabilityReward : BaseReward {
    int Min = 0;
    int Max = 0;
    std::vector<ProbabilityReward> probabilityRewardList;

    std::vector<RewardData> GetRewards() const override;
    std::vector<std::string> GetRewardsCountList() const override;
    std::vector<float> GetProbabilityList() const;
    virtual const CollectionSystem::FacesSO& GetFaces() const = 0;
    std::string FindFault() const;
};
BOOST_DESCRIBE_STRUCT(FaceProbabilityReward, (), (Min, Max, probabilityRewardList))

struct DiceProbabilityRewardSO : FaceProbabilityReward {
    const CollectionSystem::FacesSO& GetFaces() const override;
};
BOOST_DESCRIBE_STRUCT(DiceProbabilityRewardSO, (FaceProbabilityReward), ())

struct TokenProbabilityRewardSO : FaceProbabilityReward {
    const CollectionSystem::FacesSO& GetFaces() const override;
};
BOOST_DESCRIBE_STRUCT(TokenProbabilityRewardSO, (FaceProbabilityReward), ())

// In a tuning file, an object with one member: "fixed", "dice" or "token".
void ReadJson(const Json::Value& from, std::shared_ptr<const BaseReward>& entry);

// What one kind of chest holds.
struct ChestRewardDataSO {
    std::vector<std::shared_ptr<const BaseReward>> rewardSO;

    std::vector<RewardData> GiveRewardsData() const;
    std::vector<std::string> GiveRewardsCount() const;
};
BOOST_DESCRIBE_STRUCT(ChestRewardDataSO, (), (rewardSO))

// What a face that the player already has is worth in one kind of chest.
struct DuplicateRewardConversion {
    ChestType chestType = ChestType::None;
    int rewardQuantityForToken = 0;
    int rewardQuantityForDice = 0;
    CurrencyType currencyToGive = CurrencyType::Coin;

    RewardData GetCovertedReward(const ComponentId& rewardtype) const;
};
BOOST_DESCRIBE_STRUCT(DuplicateRewardConversion, (),
                      (chestType, rewardQuantityForToken, rewardQuantityForDice, currencyToGive))

struct DuplicateRewardSO {
    std::vector<DuplicateRewardConversion> duplicateRewardConversionList;

    std::optional<RewardData> GetRewardData(ChestType chestType, const RewardData& rewardData) const;
};

}  // namespace Zuvo::Dadova::ChestSystem
