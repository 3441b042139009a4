#pragma once

#include "core/json/record.h"
#include "engine/core/event.h"

namespace Zuvo::Dadova {

// The count of one id, and who wants to hear of it.
class RewardItemData {
public:
    explicit RewardItemData(int startValue) : value(startValue) {}
    RewardItemData() = default;

    int value = 0;

    void AddDelegate(engine::Listener<int> listener) { _listeners.push_back(std::move(listener)); }
    void RemoveDelegate(const engine::Listener<int>& listener);
    void Raise(int newValue) const;

private:
    std::vector<engine::Listener<int>> _listeners;
    BOOST_DESCRIBE_CLASS(RewardItemData, (), (value), (), ())
};

}  // namespace Zuvo::Dadova
