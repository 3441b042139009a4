#pragma once

#include "engine/core/event.h"
#include "services/ads/reward_ad_data.h"

namespace Zuvo::Dadova {

// Checks the connection behind the busy overlay. Online it calls `proceed` with the overlay still up;
// offline it shows the no-internet view.
void WhenOnline(engine::Action proceed);

// Asks for an ad behind the busy overlay, which leaves with the first answer. When there is no ad, the
// player is told so.
void RequestRewardAd(Plugins::RewardAdData request);

}  // namespace Zuvo::Dadova
