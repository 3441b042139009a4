/*
 * Draws and looks up what the cards of each round can hold, and checks a dataset for faults.
 * Rounds are found by LevelNumber, not by position, and an unknown number yields an empty round,
 * so lookups answer with an empty list, null or false. The weighted draw works on running sums of
 * the probabilities, which FindFault requires to end at exactly 100. The joker is an item like the
 * others, told apart by its stringId.
 */
#include "events/fortune/hot_plate_levels_so.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Zuvo::FortuneRoom {
namespace {

constexpr int kWholeWeight = 100;

int TotalWeight(const LevelData& level) {
    // The empty case is split off because back() needs at least one element.
    return level.itemDataList.empty()
               ? 0
               : HotPlateLevelsSO::GetCumulativeProbabilityList(level.itemDataList).back();
}

}  // namespace

const LevelData& HotPlateLevelsSO::GetLevel(int levelNumber) const {
    // Static, so that the returned reference outlives the call.
    static const LevelData kNoRound;
    const auto found = std::ranges::find(levelList, levelNumber, &LevelData::LevelNumber);
    return found == levelList.end() ? kNoRound : *found;
}

std::vector<ItemData> HotPlateLevelsSO::GetItemDataListByLevel(int levelNumber) const {
    return GetLevel(levelNumber).itemDataList;
}

const ItemData* HotPlateLevelsSO::GetItemDataByLevel(int levelNumber) const {
    const int roll = Random::Int(1, kWholeWeight + 1);
    const LevelData& level = GetLevel(levelNumber);
    if (TotalWeight(level) > kWholeWeight)
        Log::Info("Probability exceed 100");
    const std::vector<int> sums = GetCumulativeProbabilityList(level.itemDataList);
    // Finds the first sum not below the roll. Weights 50, 30 and 20 give sums 50, 80 and 100: a
    // roll of 50 takes the first item, 51 the second. An item of weight 0 repeats the sum before
    // it and is never drawn. The result points into levelList, so it holds only while that list is
    // unchanged.
    const auto reached = std::ranges::lower_bound(sums, roll);
    return reached == sums.end() ? nullptr : &level.itemDataList[reached - sums.begin()];
}

std::vector<int> HotPlateLevelsSO::GetCumulativeProbabilityList(const std::vector<ItemData>& items) {
    std::vector<int> sums;
    for (const ItemData& item : items)
        sums.push_back((sums.empty() ? 0 : sums.back()) + item.probability);
    return sums;
}

std::vector<ItemData> HotPlateLevelsSO::GetItemListExcludeJocker(int levelNumber) const {
    std::vector<ItemData> items = GetItemDataListByLevel(levelNumber);
    std::erase_if(items,
                  [&](const ItemData& item) { return item.itemId.stringId == _jockerItemId.stringId; });
    return items;
}

ItemData HotPlateLevelsSO::GetRandomItemDataExcludeJockerByLevel(int levelNumber) const {
    const std::vector<ItemData> items = GetItemListExcludeJocker(levelNumber);
    // The probabilities play no part in this pick. The round needs at least one item besides the
    // joker, as at() throws on an empty list.
    return items.at(Random::Int(0, static_cast<int>(items.size())));
}

const ItemData* HotPlateLevelsSO::GetItemByItemId(int levelNumber, const ComponentId& itemId) const {
    for (const ItemData& item : GetLevel(levelNumber).itemDataList) {
        if (item.itemId.stringId == itemId.stringId)
            return &item;
    }
    return nullptr;
}

std::vector<int> HotPlateLevelsSO::GetJackpotRoundList() const {
    std::vector<int> rounds;
    for (const LevelData& level : levelList) {
        if (level.isJackpotRound)
            rounds.push_back(level.LevelNumber);
    }
    return rounds;
}

bool HotPlateLevelsSO::IsJackpotRound(int levelNumber) const {
    return GetLevel(levelNumber).isJackpotRound;
}

// Numbers the rounds by position from 1, which is the numbering FindFault insists on.
void HotPlateLevelsSO::SetLevels() {
    for (int i = 0; i < GetTotalLevels(); ++i)
        levelList[i].LevelNumber = i + 1;
}

void HotPlateLevelsSO::ProbabilityUpperHundred() const {
    for (const LevelData& level : levelList) {
        if (TotalWeight(level) > kWholeWeight)
            Log::Info(fmt::format("Level {0} probability beound 100", level.LevelNumber));
    }
}

std::string HotPlateLevelsSO::FindFault() const {
    for (int i = 0; i < GetTotalLevels(); ++i) {
        // The number is checked first because the other FindFault looks items up by LevelNumber,
        // and a wrong one would lead it to another round.
        const std::string fault =
            levelList[i].LevelNumber == i + 1 ? FindFault(levelList[i]) : "wrong LevelNumber";
        if (!fault.empty())
            return fmt::format("round {}: {}", i + 1, fault);
    }
    return levelList.empty() ? "no rounds" : "";
}

std::string HotPlateLevelsSO::FindFault(const LevelData& level) const {
    const auto isUnsound = [](const ItemData& item) {
        return item.probability < 0 || item.minValue < 0 || item.minValue > item.maxValue;
    };
    const ItemData* joker = GetItemByItemId(level.LevelNumber, _jockerItemId);
    const auto rewards = std::ssize(GetItemListExcludeJocker(level.LevelNumber));
    // Has to precede the sum: weights of 120 and -20 would also add up to 100.
    if (std::ranges::any_of(level.itemDataList, isUnsound))
        return "an item has a negative weight or an empty range";
    if (TotalWeight(level) != kWholeWeight)
        return "the probabilities must add up to 100";
    // A joker of weight 0 is tolerated in a jackpot round. Elsewhere exactly one is needed: 5
    // items with 4 rewards pass, 5 with 3 do not.
    if (level.isJackpotRound ? joker && joker->probability > 0
                             : std::ssize(level.itemDataList) != rewards + 1)
        return "a jackpot round has no joker, and every other round one";
    // A jackpot round needs 4 rewards for its 4 cards; in the others the joker fills one card, so
    // 3 are enough.
    if (rewards < (level.isJackpotRound ? kCardCount : kCardCount - 1))
        return "too few items to give each card its own";
    return {};
}

}  // namespace Zuvo::FortuneRoom
