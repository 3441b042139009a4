/*
 * Gives inventory features one place from which to drive the top bar, the bottom bar, the reward
 * effects and the toast. Each function looks its target up in the scene when called and keeps no
 * state between calls. Counters are passed as a bit mask.
 */
#include "inventory/home_chrome.h"

#include "core/lookup.h"
#include "core/time/custom_timer.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/text.h"
#include "screens/common/toast_massage_view.h"
#include "screens/effects/fx_item_factory.h"
#include "screens/home/bottom_bar.h"
#include "screens/top_bar/top_bar.h"
#include "screens/top_bar/ui_holders.h"

namespace Zuvo::Dadova::HomeChrome {

void LiftCounters(int counters, bool lifted) {
    constexpr int kAbovePopups = 2;
    const int order = lifted ? kAbovePopups : 0;
    // Each bit is tested by itself: kMoneyCounters is 2 | 4 = 6, which moves coins and gems and
    // leaves the XP counter's order untouched.
    if (counters & kXpCounter)
        InScene<StarUIHolder>().SetXPSortingOrder(order);
    if (counters & kCoinCounter)
        InScene<CoinUIHolder>().SetCoinSortingOrder(order);
    if (counters & kGemCounter)
        InScene<GemUiHolder>().SetGemSortingOrder(order);
}

void ShowCounters(int counters, bool animated) {
    InScene<TopBar>().SetTopBar(counters & kXpCounter, counters & kCoinCounter, counters & kGemCounter,
                                animated);
}

void FlyToCounter(const RewardData& reward, Vec2 from) {
    constexpr int kPictures = 5;
    constexpr float kSpread = 0.5f;
    InScene<FxItemFactory>().PlayCurrencyCollectAnimation(reward, from, kPictures, kSpread);
}

void ShowToast(const std::string& term, Caption value) {
    if (const auto toast = CustomBehaviour::FindObjFromLibrary<ToastMassageView>())
        toast->ShowView(term, std::move(value));
}

void ShowShortage(Text& note, const RewardData& price) {
    // The note shows only when the balance is below the price: 99 coins against 100 show it, 100
    // hide it. A price of 0 hides it for an empty wallet too.
    note.GetNode().SetActive(Wallet().GetRewardValue(price.GetId()) < price.Quantity);
    note.SetTerm(price.GetId() == kGem ? "Not Enough Gems" : "Not Enough Coins");
}

bool ShowToastUnlessClockSet() {
    if (CustomTimer::GetCurrentTime())
        return true;
    ShowToast("Needs connection");
    return false;
}

void RefreshChestDot() {
    InScene<BottomBar>().SetChestNotificationIcon();
}

}  // namespace Zuvo::Dadova::HomeChrome
