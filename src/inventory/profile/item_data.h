/*
 * Models the avatars and frames of the player profile together with what they cost. Each item
 * holds a price object whose subclass decides how it is checked and charged, and ReadJson picks
 * that subclass while the catalogue loads. Ownership is not stored in the item: it is read from
 * the wallet under the item's id. The Boost.Describe lines list the fields of the catalogue
 * entries by name.
 */
#pragma once

#include <memory>

#include "core/json/engine_types.h"

namespace Zuvo::PlayerProfile {

enum class PurchaseType { Free = 0, Ad = 2, Currency = 3 };
// Boost.Describe knows just the names listed here, so a new kind of price has to be added to this
// line as well as to the enum.
BOOST_DESCRIBE_ENUM(PurchaseType, Free, Ad, Currency)

// The price of an avatar or a frame.
class BasePurchaseDataSO {
public:
    explicit BasePurchaseDataSO(PurchaseType type) : purchaseType(type) {}
    virtual ~BasePurchaseDataSO() = default;

    // Fixed by the subclass's constructor, so the type that callers branch on matches the class of
    // the price.
    const PurchaseType purchaseType;

    virtual bool CanPurchase() const;
    // Takes the price.
    virtual void OnPurchase() const;
};

class CurrencyPurchaseDataSO : public BasePurchaseDataSO {
public:
    CurrencyPurchaseDataSO(ComponentId currency, int price)
        : BasePurchaseDataSO(PurchaseType::Currency), rewardName(std::move(currency)), amount(price) {}

    ComponentId rewardName;
    int amount;

    bool CanPurchase() const override;
    void OnPurchase() const override;
};

class ADPrchaseDataSO : public BasePurchaseDataSO {
public:
    explicit ADPrchaseDataSO(int limit) : BasePurchaseDataSO(PurchaseType::Ad), adLimit(limit) {}

    int adLimit;

    bool CanPurchase() const override;
};

class FreePuchaseDataSO : public BasePurchaseDataSO {
public:
    FreePuchaseDataSO() : BasePurchaseDataSO(PurchaseType::Free) {}

    // This false does not block a free item, because BaseItemData::CanPurchase accepts the Free
    // type before it asks the price.
    bool CanPurchase() const override { return false; }
};

using Price = std::shared_ptr<const BasePurchaseDataSO>;
void ReadJson(const Json::Value& from, Price& price);

// An entry of the avatar or the frame catalogue.
struct BaseItemData {
    virtual ~BaseItemData() = default;

    Sprite itemSprite;
    // Shared and const, so copies of an item refer to the same price object and none of them can
    // alter it.
    Price purchaseData;
    std::string validity = "Permanant";

    // Hands the item over, once it has been paid for.
    virtual void OnPurchaseItem() const;
    virtual Sprite GetItemSprite() const { return itemSprite; }
    // Returns a reference into the item, so it must not be kept longer than the item itself.
    virtual const std::string& GetItemId() const = 0;
    bool CanPurchase() const;
    bool IsOwned() const;
    // None for an item that costs no currency.
    const CurrencyPurchaseDataSO* GetCurrencyPrice() const {
        // The cast gives null for a free or an ad price, and also when there is no price at all.
        return dynamic_cast<const CurrencyPurchaseDataSO*>(purchaseData.get());
    }
    // An item without a price is a fault because CanPurchase follows purchaseData without a null
    // test.
    std::string FindFault() const { return purchaseData ? "" : "the item has no purchaseData"; }
};
BOOST_DESCRIBE_STRUCT(BaseItemData, (), (itemSprite, purchaseData, validity))

struct AvatarData : BaseItemData {
    ComponentId avatarId;

    void OnPurchaseItem() const override;
    const std::string& GetItemId() const override { return avatarId.stringId; }
};
BOOST_DESCRIBE_STRUCT(AvatarData, (BaseItemData), (avatarId))

struct FrameData : BaseItemData {
    ComponentId frameId;
    // The disc on which the avatar sits inside this frame.
    Sprite itemMaskSprite;

    void OnPurchaseItem() const override;
    const std::string& GetItemId() const override { return frameId.stringId; }
};
BOOST_DESCRIBE_STRUCT(FrameData, (BaseItemData), (frameId, itemMaskSprite))

}  // namespace Zuvo::PlayerProfile
