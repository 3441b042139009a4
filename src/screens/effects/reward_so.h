#pragma once

#include "core/wallet/reward_data.h"

namespace Zuvo {

// A list of rewards, as a tuning file gives it.
struct RewardSO {
    std::vector<Dadova::RewardData> rewards;
};
BOOST_DESCRIBE_STRUCT(RewardSO, (), (rewards))

}  // namespace Zuvo
