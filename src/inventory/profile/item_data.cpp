/*
 * Turns price entries from JSON into price objects, and carries out the wallet and profile side of
 * buying an avatar or a frame. A price answers whether it can be paid and takes the payment, while
 * the item hands itself over through PlayerProfileManager. Payment and handover are separate
 * calls, so the caller has to charge the price before it calls OnPurchaseItem.
 */
#include "inventory/profile/item_data.h"

#include "core/event_manager.h"
#include "core/json/json.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/core/log.h"
#include "inventory/profile/player_profile_manager.h"

namespace Zuvo::PlayerProfile {

namespace {

// One flat record covers the three kinds of price; ReadJson uses just the fields that belong to
// the kind it finds.
struct PriceEntry {
    PurchaseType purchaseType = PurchaseType::Free;
    ComponentId rewardName;
    int amount = 0;
    int adLimit = 0;
};
BOOST_DESCRIBE_STRUCT(PriceEntry, (), (purchaseType, rewardName, amount, adLimit))

}  // namespace

// Currency is what remains after Free and Ad, and it must name Coin or Gem with an amount above
// zero: 1 Gem is accepted, 0 Gem fails.
void ReadJson(const Json::Value& from, Price& price) {
    PriceEntry entry;
    Json::Read(from, entry);
    if (entry.purchaseType == PurchaseType::Free)
        price = std::make_shared<FreePuchaseDataSO>();
    else if (entry.purchaseType == PurchaseType::Ad)
        price = std::make_shared<ADPrchaseDataSO>(entry.adLimit);
    else if (Dadova::RewardData{entry.rewardName}.IsCoinOrGem() && entry.amount > 0)
        price = std::make_shared<CurrencyPurchaseDataSO>(entry.rewardName, entry.amount);
    else
        from.Fail("a price is an amount of Coin or Gem");
}

bool BasePurchaseDataSO::CanPurchase() const {
    Log::Info("Base purchase");
    return true;
}

void BasePurchaseDataSO::OnPurchase() const {
    Log::Info("Take Price");
}

bool CurrencyPurchaseDataSO::CanPurchase() const {
    return Dadova::Wallet().GetRewardValue(rewardName) >= amount;
}

void CurrencyPurchaseDataSO::OnPurchase() const {
    // Does not check the balance itself, so CanPurchase has to be asked beforehand.
    Dadova::Wallet().SubtractRewardValue(rewardName, amount);
}

bool ADPrchaseDataSO::CanPurchase() const {
    Log::Info("Ad Limit");
    return true;
}

bool BaseItemData::CanPurchase() const {
    // The type is tested first because a free price's own CanPurchase returns false.
    return purchaseData->purchaseType == PurchaseType::Free || purchaseData->CanPurchase();
}

bool BaseItemData::IsOwned() const {
    return Dadova::Wallet().GetRewardValue(GetItemId()) > 0;
}

void BaseItemData::OnPurchaseItem() const {
    InHome<PlayerProfileManager>().SavePlayerData();
}

void AvatarData::OnPurchaseItem() const {
    InHome<PlayerProfileManager>().PurchaseAvatar(GetItemId());
    BaseItemData::OnPurchaseItem();
    // Raised last, because the selector tiles respond by reading IsOwned again and must find the
    // purchase already made.
    EventManager::RaiseOnPurchaseItemLock();
}

void FrameData::OnPurchaseItem() const {
    InHome<PlayerProfileManager>().PurchaseFrame(GetItemId());
    BaseItemData::OnPurchaseItem();
    EventManager::RaiseOnPurchaseItemLock();
}

}  // namespace Zuvo::PlayerProfile
