/*
 * Keeps a list of listeners for each reward id and calls them in the order they registered.
 */
#include "screens/top_bar/ui_reward_updater.h"

#include <algorithm>

namespace Zuvo::Dadova {

void UIRewardUpdater::RegisterOnRewardChangeAction(const std::string& rewardId, Listener<int> action) {
    // The first use of an id creates its list. Duplicates are kept, and each is called.
    uiUpdateAction[rewardId].push_back(std::move(action));
}

void UIRewardUpdater::DeregisterOnRewardChangeAction(const std::string& rewardId,
                                                     const Listener<int>& action) {
    auto& listeners = uiUpdateAction[rewardId];
    // Removes one entry at most, so a listener registered twice needs removing twice.
    if (const auto first = std::find(listeners.begin(), listeners.end(), action); first != listeners.end())
        listeners.erase(first);
}

void UIRewardUpdater::RaiseOnRewardChangeAction(const std::string& rewardId, int newValue) {
    const auto& listeners = uiUpdateAction[rewardId];
    // Goes by index and reads the size anew, since a listener that registers another may move the
    // list's storage.
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        // A copy, since the call may change the list.
        const Listener<int> listener = listeners[i];
        listener(newValue);
    }
}

}  // namespace Zuvo::Dadova
