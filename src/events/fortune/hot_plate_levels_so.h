#pragma once

#include <string>
#include <vector>

#include "core/json/engine_types.h"
#include "core/json/record.h"

namespace Zuvo::FortuneRoom {

// The cards in one round of the fortune room.
constexpr int kCardCount = 4;

struct ItemData {
    ComponentId itemId;
    // The range of the quantity, or of a pouch's value; both ends are possible.
    int minValue = 0;
    int maxValue = 0;
    // Rolled for a card, never authored.
    int quantity = 0;
    // In percent.
    int probability = 0;
};
BOOST_DESCRIBE_STRUCT(ItemData, (), (itemId, minValue, maxValue, probability))

struct LevelData {
    bool isJackpotRound = false;
    std::vector<ItemData> itemDataList;
    int LevelNumber = 0;
};
BOOST_DESCRIBE_STRUCT(LevelData, (), (isJackpotRound, itemDataList, LevelNumber))

// A dataset: what the cards of each round of a run can hold.
struct HotPlateLevelsSO {
    int GetTotalLevels() const { return static_cast<int>(levelList.size()); }
    std::vector<ItemData> GetItemDataListByLevel(int levelNumber) const;
    // The draw by weight; none when the weights do not reach the roll.
    const ItemData* GetItemDataByLevel(int levelNumber) const;
    static std::vector<int> GetCumulativeProbabilityList(const std::vector<ItemData>& items);
    std::vector<ItemData> GetItemListExcludeJocker(int levelNumber) const;
    ItemData GetRandomItemDataExcludeJockerByLevel(int levelNumber) const;
    const ItemData* GetItemByItemId(int levelNumber, const ComponentId& itemId) const;
    std::vector<int> GetJackpotRoundList() const;
    bool IsJackpotRound(int levelNumber) const;

    // Aids for whoever writes a dataset.
    void SetLevels();
    void ProbabilityUpperHundred() const;
    std::string FindFault() const;

    ComponentId _jockerItemId;
    std::vector<LevelData> levelList;

private:
    const LevelData& GetLevel(int levelNumber) const;
    std::string FindFault(const LevelData& level) const;
};
BOOST_DESCRIBE_STRUCT(HotPlateLevelsSO, (), (_jockerItemId, levelList))

}  // namespace Zuvo::FortuneRoom
