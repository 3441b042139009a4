/*
 * Looks up chest kinds, supplies the weights for a random draw and checks the loaded tuning.
 */
#include "inventory/chests/chest_data_so.h"

#include <algorithm>

#include "core/enum_name.h"
#include "core/tuning.h"
#include "inventory/chests/slot_data.h"

namespace Zuvo::Dadova::ChestSystem {

const ChestTemplate* ChestDataSO::SelectChestByType(ChestType type) const {
    const auto found = std::ranges::find(chest, type, &ChestTemplate::chestType);
    // None gives null even if the catalogue has such an entry. The pointer leads into the vector,
    // so it holds only while that is unchanged.
    return type == ChestType::None || found == chest.end() ? nullptr : &*found;
}

// The weights keep the catalogue's order, since SelectChest uses the drawn index on it.
std::vector<float> ChestDataSO::GetProbabilityList() const {
    std::vector<float> weights;
    for (const ChestTemplate& kind : chest)
        weights.push_back(static_cast<float>(kind.probability));
    return weights;
}

ChestTuning ChestTuning::Load() {
    return LoadTuning<ChestTuning>("chests.json");
}

std::string ChestTuning::FindFault() const {
    for (ChestType kind : {ChestType::Common, ChestType::Rare, ChestType::Epic}) {
        // A missing kind and a duplicated one both fail here.
        if (std::ranges::count(chest, kind, &ChestTemplate::chestType) != 1 ||
            std::ranges::count(duplicateRewardConversionList, kind, &DuplicateRewardConversion::chestType) !=
                1)
            return NameOf(kind) + " needs one chest and one conversion";
    }
    return defaultSlots < 1 || defaultSlots > kMaxSlots ? "defaultSlots is out of range" : "";
}

}  // namespace Zuvo::Dadova::ChestSystem
