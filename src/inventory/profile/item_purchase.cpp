#include "inventory/profile/item_purchase.h"

#include "core/audio/sound_manager.h"
#include "core/event_manager.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/ad_request.h"
#include "inventory/home_chrome.h"
#include "inventory/profile/item_selection.h"
#include "inventory/profile/player_profile_manager.h"
#include "inventory/profile/player_profile_view.h"
#include "inventory/profile/ui_elements.h"

namespace Zuvo::PlayerProfile {

using namespace Dadova;

void BasePurchaseButton::OnEnable() {
    EventManager::onSuccessfulPurchase->Subscribe(
        Bind(*this, &BasePurchaseButton::EventManager_OnSuccessfulPurchase));
}

void BasePurchaseButton::OnDisable() {
    EventManager::onSuccessfulPurchase->Unsubscribe(
        Bind(*this, &BasePurchaseButton::EventManager_OnSuccessfulPurchase));
}

void BasePurchaseButton::OnPurchaseButtonClick() {
    if (!itemData || itemData->IsOwned() || !itemData->CanPurchase())
        return EventManager::RaiseOnPurchaseFail();
    if (itemData->purchaseData->purchaseType != PurchaseType::Ad)
        return CompletePurchase();
    // The price is one ad watched whole: one closed early or missing grants nothing. The item is granted even
    // if this button has gone meanwhile.
    RequestRewardAd({.rewardAdPlace = Plugins::RewardAdPlaceType::GAMEPLAY,
                     .adCompletedAction = [button = Ref<BasePurchaseButton>(*this), item = itemData] {
                         if (button)
                             return button->CompletePurchase();
                         if (!item->IsOwned())
                             item->OnPurchaseItem();
                     }});
}

void BasePurchaseButton::CompletePurchase() {
    if (!itemData || itemData->IsOwned())
        return;
    itemData->purchaseData->OnPurchase();
    EventManager::RaiseOnPurchaseSuccessful();
    Sounds().PlaySfx(SFXType::Star);
}

void BasePurchaseButton::EventManager_OnSuccessfulPurchase() {
    if (!itemData)
        return;
    itemData->OnPurchaseItem();
    Hide();
}

void ShownPurchaseButton::Init(const BaseItemData& item) {
    BasePurchaseButton::Init(item);
    Show();
}

void CurrencyPurchaseButton::Init(const BaseItemData& item) {
    ShownPurchaseButton::Init(item);
    if (const CurrencyPurchaseDataSO* price = item.GetCurrencyPrice()) {
        // The coin or gem beside the amount says what it is counted in.
        _currencyAmountText->SetText(std::to_string(price->amount));
        _currencyImage->SetSprite(Wallet().rewardSpriteDataSO.GetSprite(price->rewardName));
    }
}

Template<BasePurchaseButton> PurchaseButtonData::GetPurchaseButton(PurchaseType type) const {
    for (const ButtonData& button : buttonsData) {
        if (button.PurchaseType == type)
            return button.purchaseButtonGO;
    }
    return nullptr;
}

void ItemPurchaseView::ShowView(const BaseItemData& item) {
    HomeChrome::LiftCounters(HomeChrome::kMoneyCounters, true);
    SetView(item);
    BaseView::ShowView();
}

void ItemPurchaseView::HideView() {
    HomeChrome::LiftCounters(HomeChrome::kMoneyCounters, false);
    BaseView::HideView();
}

void ItemPurchaseView::SetView(const BaseItemData& item) {
    PlayerData tryingOn = InHome<PlayerProfileManager>().playerData;
    (dynamic_cast<const FrameData*>(&item) ? tryingOn.frameId : tryingOn.avatarId) = item.GetItemId();
    _currentItemImage.Show(tryingOn);
    applyButton->SetActive(false);
    // An item that only comes as a reward must not sell the one that was offered before it.
    currencyPurchaseButton->GetNode().SetActive(currencyPurchaseButton->itemData == &item);
    const CurrencyPurchaseDataSO* price = item.GetCurrencyPrice();
    HomeChrome::ShowShortage(*_shortText,
                             price ? RewardData{price->rewardName, price->amount} : RewardData::Of(kCoin, 0));
    // A price that the wallet cannot pay greys the button; a tap on it still says why.
    currencyPurchaseButton->GetNode().SetGrey(_shortText->GetNode().IsActiveSelf());
}

void ItemPurchaseView::OnApplyButtonClick() {
    // Each panel applies only what the player owns, so a locked item previewed on the other one stays off.
    InScene<AvatarSelectionView>().OnApplyItemButtonClick();
    InScene<FrameSelectionView>().OnApplyItemButtonClick();
    HideView();
}

void BasePurchaseView::OnDisable() {
    if (basePurchaseButton)
        Destroy(basePurchaseButton.Get());
}

void PicturedPurchaseView::SetView(const BaseItemData& item) {
    BasePurchaseView::SetView(item);
    _imageView->ShowItem(item);
}

void BaseShopView::ShowView() {
    BaseView::ShowView();
    SetView();
}

void BaseShopView::OnCloseButtonClick() {
    BaseView::OnCloseButtonClick();
    InScene<PlayerProfileView>().ShowView();
}

}  // namespace Zuvo::PlayerProfile
