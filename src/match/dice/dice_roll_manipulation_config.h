#pragma once

#include <vector>

#include "services/config/base_config.h"

namespace Zuvo::Dadova {

// One tier of the roll weighting, for players with up to this many games. The chances are percents.
struct RollManipulationData {
    int numberOfGamesPlayed = 0;
    int killRollProbability = 0;
    int moveOutRollProbability = 0;
};
BOOST_DESCRIBE_STRUCT(RollManipulationData, (),
                      (numberOfGamesPlayed, killRollProbability, moveOutRollProbability))

// The tiers, in ascending order, as a record of the remote configuration.
class DiceRollManipulationConfig : public RecordConfig<std::vector<RollManipulationData>> {
public:
    std::vector<RollManipulationData> rollManipulationDatas;

    // An authoring aid: logs the list above as the text of a record.
    void GetDefualtData() const { engine::Log::Info(Utility::SerializeObject(rollManipulationDatas)); }
};

}  // namespace Zuvo::Dadova
