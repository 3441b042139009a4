#pragma once

#include "core/wallet/reward_data.h"
#include "engine/text/localization.h"

namespace Zuvo::Dadova {

// What a feature of "Home" asks of the bars and the effects around it.
namespace HomeChrome {

enum Counter {
    kXpCounter = 1,
    kCoinCounter = 2,
    kGemCounter = 4,
    kMoneyCounters = kCoinCounter | kGemCounter,
    kAllCounters = 7
};

// Draws these counters of the top bar above the popups, or puts them back.
void LiftCounters(int counters, bool lifted);
// Shows these counters and hides the others.
void ShowCounters(int counters, bool animated = true);
// The reward, which the wallet already holds, flies to its counter.
void FlyToCounter(const RewardData& reward, Vec2 from);
// Nothing in a scene without a toast.
void ShowToast(const std::string& term, Caption value = {});
void RefreshChestDot();
// A timed feature starts nothing before server time has arrived: whether it has, and if not a toast that
// says so.
bool ShowToastUnlessClockSet();
// Has `note` say which currency is lacking, and hides it when the wallet can pay the price.
void ShowShortage(Text& note, const RewardData& price);

}  // namespace HomeChrome

}  // namespace Zuvo::Dadova
