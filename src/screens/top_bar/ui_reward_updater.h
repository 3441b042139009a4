#pragma once

#include <map>

#include "core/behaviour.h"

namespace Zuvo::Dadova {

// Tells the counters when an effect wants them to count to a new total.
class UIRewardUpdater : public CustomBehaviour {
public:
    void RegisterOnRewardChangeAction(const std::string& rewardId, Listener<int> action);
    void DeregisterOnRewardChangeAction(const std::string& rewardId, const Listener<int>& action);
    void RaiseOnRewardChangeAction(const std::string& rewardId, int newValue);

private:
    std::map<std::string, std::vector<Listener<int>>> uiUpdateAction;
};

}  // namespace Zuvo::Dadova
