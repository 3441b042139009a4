#pragma once

#include "inventory/chests/loot.h"

namespace Zuvo::Dadova::ChestSystem {

// What every chest of one kind has in common.
struct ChestTemplate {
    ChestType chestType = ChestType::None;
    // Seconds.
    float timeToUnlock = 0;
    int probability = 0;
    Sprite sprite;
    Sprite openSprite;
    ChestRewardDataSO chestRewardDataSO;
};
BOOST_DESCRIBE_STRUCT(ChestTemplate, (),
                      (chestType, timeToUnlock, probability, sprite, openSprite, chestRewardDataSO))

// The chest catalogue.
struct ChestDataSO {
    std::vector<ChestTemplate> chest;

    const ChestTemplate* SelectChestByType(ChestType type) const;
    // Drawn by weight.
    const ChestTemplate& SelectChest() const {
        return chest.at(ProbabilityCalculator::Calculate(GetProbabilityList()));
    }
    std::vector<float> GetProbabilityList() const;
};

// The contents of data/chests.json.
struct ChestTuning {
    // Gems for each hour of waiting that is skipped.
    int unlockCostInSeconds = 0;
    // What one ad takes off.
    float timeDeductionInMinutes = 0;
    int defaultSlots = 0;
    std::vector<ChestTemplate> chest;
    std::vector<DuplicateRewardConversion> duplicateRewardConversionList;

    static ChestTuning Load();
    std::string FindFault() const;
};
BOOST_DESCRIBE_STRUCT(ChestTuning, (),
                      (unlockCostInSeconds, timeDeductionInMinutes, defaultSlots, chest,
                       duplicateRewardConversionList))

}  // namespace Zuvo::Dadova::ChestSystem
