/*
 * Runs the reveal of one chest's loot: it draws the rewards, has duplicates turned into currency
 * and starts the opening clip of the matching chest, without making the caller wait for the clip.
 * Crediting is left to that caller. The home counters and the bottom bar are put away while the
 * view shows.
 */
#include "inventory/chests/chest_unlock_view.h"

#include "core/id_lookup.h"
#include "core/lookup.h"
#include "engine/animation/animator.h"
#include "inventory/chests/chest_system_manager.h"
#include "inventory/chests/unlock_chest.h"
#include "inventory/home_chrome.h"
#include "inventory/xp/xp_handler.h"
#include "screens/home/bottom_bar.h"

namespace Zuvo::Dadova::ChestSystem {

std::vector<RewardData> ChestUnlockView::Reveal(const ChestTemplate& chest) {
    ShowView();
    Init(chest.chestType);
    const std::vector<RewardData> drawn = chest.chestRewardDataSO.GiveRewardsData();
    // Conversion looks at what the wallet holds, so it comes before the caller's grant.
    GetRewards(drawn, InHome<ChestSystemManager>().ConvertDuplicateReward(drawn, chest.chestType));
    return newRewardData;
}

void ChestUnlockView::GetRewards(const std::vector<RewardData>& rewardDataList,
                                 const std::vector<RewardData>& newRewardDataList) {
    newRewardData = newRewardDataList;
    rewardData = ConcatList::Concat(std::move(rewardData), rewardDataList);
}

void ChestUnlockView::Init(ChestType chestType) {
    for (const Ref<UnlockChest>& chest : unlockChest) {
        if (chest->chestType == chestType)
            return void(StartTask(Open(chest)));
    }
}

// The Ref is taken by value, so the coroutine keeps its own across the wait instead of a reference
// into unlockChest.
Task ChestUnlockView::Open(Ref<UnlockChest> chest) {
    chest->GetNode().SetActive(true);
    chest->DisableChest();
    chest->animator->Play(animationClip);
    co_await Seconds(chest->animator->GetClipLength(animationClip));
    chest->EnableChest();
    // Called directly, so the first step needs no tap.
    chest->OnUnlockedChestClick();
}

void ChestUnlockView::ShowView() {
    HomeChrome::ShowCounters(0);
    InScene<BottomBar>().GetNode().SetActive(false);
    BaseView::ShowView();
}

void ChestUnlockView::HideView() {
    BaseView::HideView();
    HomeChrome::ShowCounters(HomeChrome::kAllCounters);
    InScene<BottomBar>().GetNode().SetActive(true);
    InHome<XPSystem::XPHandler>().OfferReward();
}

}  // namespace Zuvo::Dadova::ChestSystem
