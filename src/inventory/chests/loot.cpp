/*
 * Rolls what a chest gives and words what it may give. A loot table is a list of entries read from
 * JSON, each a fixed reward with a quantity range or a number of weighted face draws, and
 * ChestRewardDataSO joins their results in table order. DuplicateRewardSO sets the currency paid
 * for a face that the player already has.
 */
#include "inventory/chests/loot.h"

#include <numeric>

#include "core/enum_name.h"
#include "core/json/json.h"
#include "core/lookup.h"
#include "engine/core/random.h"
#include "inventory/collection/collection_handler.h"

namespace Zuvo::Dadova::ChestSystem {

namespace {

std::string RangeText(int min, int max) {
    return std::to_string(min) + " - " + std::to_string(max);
}

struct LootEntry {
    std::optional<Reward> fixed;
    std::optional<DiceProbabilityRewardSO> dice;
    std::optional<TokenProbabilityRewardSO> token;
};
BOOST_DESCRIBE_STRUCT(LootEntry, (), (fixed, dice, token))

}  // namespace

// The weights need not add up to 1. With 1, 3 and 6 and a roll of 0.5, rest starts at 5, drops to
// 4 and then to 1, which is below 6, so index 2 is drawn.
int ProbabilityCalculator::Calculate(const std::vector<float>& probabilityList) {
    const int count = static_cast<int>(probabilityList.size());
    float rest = std::accumulate(probabilityList.begin(), probabilityList.end(), 0.f) * Random::Float(0, 1);
    for (int i = 0; i < count; ++i) {
        if (rest < probabilityList[i])
            return i;
        rest -= probabilityList[i];
    }
    // Reached when rest never fell below a weight, for instance through rounding; the last entry
    // then wins. An empty list gives -1.
    return count - 1;
}

int Reward::GetQuantity() const {
    // The upper bound of the roll is exclusive, so max + 1 lets max itself come up.
    return Random::Int(min, max + 1);
}

std::vector<std::string> FixRewardSO::GetRewardsCountList() const {
    return {RangeText(reward.min, reward.max)};
}

int ProbabilityReward::GetFaceIndex() const {
    // Turns a range counted from 1, both ends included, into indexes from 0: faces 4 to 6 give 3,
    // 4 or 5.
    return Random::Int(FaceStartingIndex - 1, FaceEndingIndex);
}

std::vector<RewardData> FaceProbabilityReward::GetRewards() const {
    std::vector<RewardData> rewards;
    for (int left = Random::Int(Min, Max + 1); left > 0; --left) {
        // Each round picks a row by weight and then a face within it, regardless of earlier
        // rounds, so one face can come up twice.
        const ProbabilityReward& row =
            probabilityRewardList.at(ProbabilityCalculator::Calculate(GetProbabilityList()));
        rewards.push_back(
            {GetFaces().GetFacesDetailsByDiceID(row.rewardType).at(row.GetFaceIndex()).faceId, 1});
    }
    return rewards;
}

std::vector<std::string> FaceProbabilityReward::GetRewardsCountList() const {
    return {Min == Max ? std::to_string(Max) : RangeText(Min, Max)};
}

std::vector<float> FaceProbabilityReward::GetProbabilityList() const {
    std::vector<float> weights;
    for (const ProbabilityReward& row : probabilityRewardList)
        weights.push_back(row.probability);
    return weights;
}

// Checks what GetRewards relies on: an ordered range, and at least one row, since Calculate's -1
// would make at() throw.
std::string FaceProbabilityReward::FindFault() const {
    if (Min < 0 || Min > Max)
        return "expected 0 <= Min <= Max";
    return probabilityRewardList.empty() ? "there is nothing to draw" : "";
}

const CollectionSystem::FacesSO& DiceProbabilityRewardSO::GetFaces() const {
    return InHome<CollectionSystem::DiceHandler>().GetDiceFacesSO();
}

const CollectionSystem::FacesSO& TokenProbabilityRewardSO::GetFaces() const {
    return InHome<CollectionSystem::TokenHandler>().GetTokenFacesSO();
}

void ReadJson(const Json::Value& from, std::shared_ptr<const BaseReward>& entry) {
    LootEntry read;
    Json::Read(from, read);
    // With two keys the chain below would take the first match and silently drop the other.
    if (from.GetMembers().size() != 1)
        from.Fail("expected one of fixed, dice and token");
    if (read.dice) {
        entry = std::make_shared<DiceProbabilityRewardSO>(*read.dice);
    } else if (read.token) {
        entry = std::make_shared<TokenProbabilityRewardSO>(*read.token);
    } else {
        auto fixed = std::make_shared<FixRewardSO>();
        fixed->reward = read.fixed.value();
        entry = fixed;
    }
}

std::vector<RewardData> ChestRewardDataSO::GiveRewardsData() const {
    std::vector<RewardData> rewards;
    for (const auto& entry : rewardSO)
        rewards = ConcatList::Concat(std::move(rewards), entry->GetRewards());
    return rewards;
}

// One text per entry, however many rewards it gives: a roll of 3 faces adds three items to
// GiveRewardsData but a single text here.
std::vector<std::string> ChestRewardDataSO::GiveRewardsCount() const {
    std::vector<std::string> texts;
    for (const auto& entry : rewardSO)
        texts = ConcatList::Concat(std::move(texts), entry->GetRewardsCountList());
    return texts;
}

RewardData DuplicateRewardConversion::GetCovertedReward(const ComponentId& rewardtype) const {
    const bool isDice = InHome<CollectionSystem::CollectionHandler>().IsDice(rewardtype);
    return RewardData::Of(NameOf(currencyToGive), isDice ? rewardQuantityForDice : rewardQuantityForToken);
}

std::optional<RewardData> DuplicateRewardSO::GetRewardData(ChestType chestType,
                                                           const RewardData& rewardData) const {
    for (const DuplicateRewardConversion& row : duplicateRewardConversionList) {
        if (row.chestType == chestType)
            return row.GetCovertedReward(rewardData.RewardType);
    }
    // With no row for this kind of chest, ConvertDuplicateReward keeps the face.
    return std::nullopt;
}

}  // namespace Zuvo::Dadova::ChestSystem
