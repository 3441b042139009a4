/*
 * Draws the Chest page from data that other classes keep. SetSlots hands each slot widget its
 * details, and runs again when a slot is bought or removed while the page is enabled. Init loads
 * the opener's record, which UpdateView has the opener show. On start an offer that was cut short
 * is picked up again, and FlyRewardsOut sends off the loot of a revealed chest.
 */
#include "inventory/chests/chest_system_view.h"

#include "core/audio/sound_manager.h"
#include "core/event_manager.h"
#include "core/lookup.h"
#include "core/shell/scene_handler.h"
#include "inventory/chests/chest_opener.h"
#include "inventory/chests/chest_system_manager.h"
#include "inventory/chests/chest_unlock_view.h"
#include "inventory/chests/final_reward_view.h"
#include "inventory/chests/game_play_slot_purchase_popup.h"
#include "inventory/chests/slots.h"
#include "inventory/home_chrome.h"
#include "screens/effects/fx_item_factory.h"
#include "screens/loading/loading_manager.h"

namespace Zuvo::Dadova::ChestSystem {

void ChestSystemView::Init() {
    InScene<ChestOpener>().LoadActiveChestData();
    SetSlots();
}

void ChestSystemView::OnEnable() {
    EventManager::onSlotPurchased->Subscribe(Bind(*this, &ChestSystemView::SetSlots));
    EventManager::onSlotRemoved->Subscribe(Bind(*this, &ChestSystemView::SetSlots));
}

void ChestSystemView::OnDisable() {
    // Has to mirror OnEnable, or slot events would still reach a disabled page.
    EventManager::onSlotPurchased->Unsubscribe(Bind(*this, &ChestSystemView::SetSlots));
    EventManager::onSlotRemoved->Unsubscribe(Bind(*this, &ChestSystemView::SetSlots));
}

void ChestSystemView::OnStart() {
    developerButton->SetActive(false);
    UpdateView();
    if (GamePlaySlotPurchasePopup::HasChestOnOffer())
        StartTask(OfferWaitingChest());
}

// A kill while the extra slot was on offer: the offer comes back once Home has settled.
Task ChestSystemView::OfferWaitingChest() {
    constexpr double kWaitTick = 0.25;
    // Looks four times a second; loading has to be done and the transition over in the same look.
    while (!InLoading<LoadingManager>().IsDone() || InHome<SceneHandler>().IsInTransition())
        co_await RealSeconds(kWaitTick);
    InScene<GamePlaySlotPurchasePopup>().OfferWaitingChest();
}

void ChestSystemView::SetSlots() {
    auto& chests = InHome<ChestSystemManager>();
    // Walks the widgets rather than the stored list, so an index without a slot still reaches
    // Init, with an empty result, and a removed slot gets cleared.
    for (int index = 0; index < std::ssize(slots); ++index)
        slots[index]->Init(chests.allSlotData.GetSlotDetails(index));
    InScene<ChestOpener>().idleHint->SetActive(chests.IsChestAvailableInSlot());
}

void ChestSystemView::UpdateView() {
    HomeChrome::RefreshChestDot();
    InScene<ChestOpener>().Show();
}

void ChestSystemView::AddChest() {
    InHome<ChestSystemManager>().AddChestTemp();
}

Task ChestSystemView::FlyRewardsOut() {
    constexpr float kBetweenCurrencies = 0.5f;
    const Ref<FinalRewardView> cards = InScene<FinalRewardView>();
    // A copy, since this task goes on over several waits, during which another reveal could
    // replace the list.
    const std::vector<RewardData> rewards = InScene<ChestUnlockView>().newRewardData;
    std::vector<std::pair<RewardData, Vec2>> currencies;
    for (int index = 0; index < std::ssize(rewards); ++index) {
        Node& card = cards->GetCardTransform(index);
        // Positions are read before the first wait, so the currencies do not depend on the cards
        // staying in place. Faces fly at once, while three currencies would start at 0, 0.5 and 1
        // second.
        if (rewards[index].IsCoinOrGem())
            currencies.emplace_back(rewards[index], card.GetWorldPosition());
        else
            InScene<FxItemFactory>().PlayRewardCollectionAnimation(rewards[index], card, {});
    }
    for (const auto& [reward, from] : currencies) {
        HomeChrome::FlyToCounter(reward, from);
        Sounds().PlaySfx(SFXType::GemCollection);
        co_await Seconds(kBetweenCurrencies);
    }
}

}  // namespace Zuvo::Dadova::ChestSystem
