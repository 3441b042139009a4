#pragma once

#include <string_view>
#include <vector>

#include "core/wallet/reward_data.h"

namespace Zuvo::Dadova {

// Rewards that the player has won and that wait on a popup or an animation before they reach the wallet. They
// are stored under their key the moment they are known, and crediting them forgets them in the same frame, so
// that a kill at any frame pays them once: on the popup, or on the next launch.
class OwedRewards {
public:
    explicit OwedRewards(std::string_view key) : _key(key) {}

    void Owe(const std::vector<RewardData>& rewards) const;
    // Empty when nothing is owed.
    std::vector<RewardData> Find() const;
    bool IsOwed() const { return !Find().empty(); }
    // Credits what is owed, and gives it back.
    std::vector<RewardData> Pay() const;

private:
    std::string_view _key;
};

}  // namespace Zuvo::Dadova
