#pragma once

#include "core/shell/base_view.h"
#include "inventory/profile/item_data.h"
#include "inventory/profile/portrait.h"

namespace Zuvo::PlayerProfile {

class BaseImageView;

// Buys the avatar or the frame that it is bound to.
class BasePurchaseButton : public CustomBehaviour {
public:
    PurchaseType purchaseType = PurchaseType::Free;
    const BaseItemData* itemData = nullptr;

    virtual void Init(const BaseItemData& item) { itemData = &item; }
    virtual void Show() { GetNode().SetActive(true); }
    virtual void Hide() { GetNode().SetActive(false); }
    void OnPurchaseButtonClick();
    // Charges the price and grants the item.
    void CompletePurchase();
    void EventManager_OnSuccessfulPurchase();

    void OnEnable() override;
    void OnDisable() override;
};

// A button that shows itself once it is bound.
class ShownPurchaseButton : public BasePurchaseButton {
public:
    void Init(const BaseItemData& item) override;
};

class FreePurchaseButton : public ShownPurchaseButton {};
class AdPurchaseButton : public ShownPurchaseButton {};

class CurrencyPurchaseButton : public ShownPurchaseButton {
public:
    Ref<Image> _currencyImage;
    Ref<Text> _currencyAmountText;

    void Init(const BaseItemData& item) override;
};

struct ButtonData {
    PlayerProfile::PurchaseType PurchaseType = PurchaseType::Free;
    Template<BasePurchaseButton> purchaseButtonGO;
};

// The button for each kind of price.
struct PurchaseButtonData {
    std::vector<ButtonData> buttonsData;

    Template<BasePurchaseButton> GetPurchaseButton(PurchaseType type) const;
};

// Offers a locked avatar or frame, and once it is bought offers to apply it.
class ItemPurchaseView : public Dadova::BaseView {
public:
    Ref<Node> applyButton;
    Ref<CurrencyPurchaseButton> currencyPurchaseButton;
    // The player's portrait with the item tried on.
    Portrait _currentItemImage;
    // Says what the player lacks, when they cannot pay.
    Ref<Text> _shortText;

    using BaseView::ShowView;
    void ShowView(const BaseItemData& item);
    void HideView() override;
    void SetView(const BaseItemData& item);
    void OnApplyButtonClick();
};

// A shop's view of one item.
class BasePurchaseView : public Dadova::BaseView {
public:
    Ref<BasePurchaseButton> basePurchaseButton;

    void Init(const BaseItemData& item) { SetView(item); }
    virtual void SetView(const BaseItemData& item) { SetButton(item); }
    void SetButton(const BaseItemData& item) { basePurchaseButton->Init(item); }
    void GenerateButton(const Template<BasePurchaseButton>& button) {
        basePurchaseButton = Instantiate(button, GetNode());
    }
    void OnDisable() override;
};

class PicturedPurchaseView : public BasePurchaseView {
public:
    Ref<BaseImageView> _imageView;

    void SetView(const BaseItemData& item) override;
};

class AvatarPurchaseView : public PicturedPurchaseView {};
class FramePurchaseView : public PicturedPurchaseView {};

// A shop that returns to the profile screen.
class BaseShopView : public Dadova::BaseView {
public:
    std::vector<Ref<BasePurchaseView>> _purchaseViewList;

    void ShowView() override;
    void OnCloseButtonClick() override;
    virtual void SetView() {}
};

}  // namespace Zuvo::PlayerProfile
