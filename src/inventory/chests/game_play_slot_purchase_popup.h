#pragma once

#include "core/behaviour.h"
#include "core/shell/base_view.h"
#include "inventory/chests/chest_type.h"

namespace Zuvo::Dadova::ChestSystem {

// After a win that finds every slot full: an ad earns a slot for the chest, and declining loses it. Without
// an ad the chest stays on offer.
class GamePlaySlotPurchasePopup : public BaseView {
public:
    Ref<Text> _discriptionText;
    Ref<Image> _chestImage;
    ChestType chestType = ChestType::None;

    using BaseView::ShowView;
    void ShowView(ChestType wonChest);
    void SetView();
    void OnWatchAdButtonClick();
    void OnBack() override;
    void OnCloseButtonClick() override;
    static bool HasChestOnOffer();
    void OfferWaitingChest();
    void PlayClickSound() const;

private:
    static void ForgetChest();
};

}  // namespace Zuvo::Dadova::ChestSystem
