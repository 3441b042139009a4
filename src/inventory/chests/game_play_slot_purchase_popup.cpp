#include "inventory/chests/game_play_slot_purchase_popup.h"

#include "core/audio/sound_manager.h"
#include "core/device.h"
#include "core/enum_name.h"
#include "core/lookup.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/ad_request.h"
#include "inventory/chests/chest_system_manager.h"
#include "services/analytics/analytics_handlers.h"

namespace Zuvo::Dadova::ChestSystem {

void GamePlaySlotPurchasePopup::ShowView(ChestType wonChest) {
    chestType = wonChest;
    WonChests::SetChestOnOffer(wonChest);
    SetView();
    BaseView::ShowView();
}

bool GamePlaySlotPurchasePopup::HasChestOnOffer() {
    return WonChests::GetChestOnOffer() != ChestType::None;
}

// An offer that a kill cut short is made again, while a slot can still be added for it.
void GamePlaySlotPurchasePopup::OfferWaitingChest() {
    const ChestType waiting = WonChests::GetChestOnOffer();
    if (waiting != ChestType::None && InHome<ChestSystemManager>().CanShowAddSlotPopup())
        ShowView(waiting);
    else
        ForgetChest();
}

// The chest stays on offer, also across a kill, until the player declines or an ad has been watched whole.
void GamePlaySlotPurchasePopup::ForgetChest() {
    WonChests::ForgetChestOnOffer();
}

void GamePlaySlotPurchasePopup::OnBack() {
    ForgetChest();
    BaseView::OnBack();
}

void GamePlaySlotPurchasePopup::OnCloseButtonClick() {
    ForgetChest();
    BaseView::OnCloseButtonClick();
}

void GamePlaySlotPurchasePopup::SetView() {
    _discriptionText->SetTerm("If you Decline this Offer you will be Lose " + NameOf(chestType) + " Chest");
    _chestImage->SetSprite(InHome<ChestSystemManager>().GetChestSpriteBy(chestType));
}

void GamePlaySlotPurchasePopup::PlayClickSound() const {
    Sounds().PlaySfx(SFXType::Clicked);
}

void GamePlaySlotPurchasePopup::OnWatchAdButtonClick() {
    using Analytics::AdAnalyricsHandler;
    constexpr auto kPlace = Plugins::RewardAdPlaceType::CHEST_SLOT;
    PlayClickSound();
    // The slot and the chest come from the kept "Home" library, so they arrive even if the match's scene has
    // gone meanwhile; the offer stays open until then.
    RequestRewardAd({.rewardAdPlace = kPlace,
                     .adShowAction = [] { InLoading<AdAnalyricsHandler>().RewardedAdInfoAttempt(kPlace); },
                     .adCompletedAction =
                         [won = chestType, offer = Ref<GamePlaySlotPurchasePopup>(*this)] {
                             InHome<ChestSystemManager>().AddSlotForThisChest(won);
                             ForgetChest();
                             InLoading<AdAnalyricsHandler>().RewardedAdSuccess(kPlace);
                             if (offer)
                                 offer->HideView();
                         },
                     .adFailedAction =
                         [] {
                             InLoading<AdAnalyricsHandler>().RewardedAdInfoFailed(
                                 kPlace, AdAnalyricsHandler::kAdNotLoaded);
                         }});
}

}  // namespace Zuvo::Dadova::ChestSystem
