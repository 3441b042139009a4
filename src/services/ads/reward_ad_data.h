#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>

namespace Zuvo::Dadova::Plugins {

enum class RewardAdPlaceType {
    None,
    AD_PASS,
    HOTPLATE,
    GAMEPLAY,
    CHEST_SLOT,
    LEADERBOARD,
    CHEST_VIEW,
    StartUp,
    CHEST_TIMER
};
BOOST_DESCRIBE_ENUM(RewardAdPlaceType, None, AD_PASS, HOTPLATE, GAMEPLAY, CHEST_SLOT, LEADERBOARD, CHEST_VIEW,
                    StartUp, CHEST_TIMER)

// A request for a rewarded ad. The actions outlive the scene that asked, so make them with Bind.
struct RewardAdData {
    RewardAdPlaceType rewardAdPlace = RewardAdPlaceType::None;
    // The ad was closed, watched to its end or not.
    std::function<void()> adWatchedAction;
    std::function<void()> adShowAction;
    // The reward was earned; comes before the close.
    std::function<void()> adCompletedAction;
    // No ad could be loaded or shown; no other action follows.
    std::function<void()> adFailedAction;
    int rewardValue = 0;
    std::string location;
};

}  // namespace Zuvo::Dadova::Plugins
