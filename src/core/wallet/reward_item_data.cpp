#include "core/wallet/reward_item_data.h"

#include <algorithm>

namespace Zuvo::Dadova {

void RewardItemData::RemoveDelegate(const engine::Listener<int>& listener) {
    if (const auto found = std::find(_listeners.begin(), _listeners.end(), listener);
        found != _listeners.end())
        _listeners.erase(found);
}

void RewardItemData::Raise(int newValue) const {
    // By position and on a copy, since a listener may change the list.
    for (std::size_t i = 0; i < _listeners.size(); ++i) {
        const engine::Listener<int> listener = _listeners[i];
        listener(newValue);
    }
}

}  // namespace Zuvo::Dadova
