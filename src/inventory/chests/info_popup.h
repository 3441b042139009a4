#pragma once

#include "core/behaviour.h"
#include "core/shell/base_view.h"
#include "inventory/chests/chest_data_so.h"

namespace Zuvo::Dadova::ChestSystem {

// Says what a chest holds, and offers to open it now for gems or sooner for an ad.
class InfoPopup : public BaseView {
public:
    // In place of a slot index.
    static constexpr int kOpener = -1;

    // Gems for each hour of waiting.
    int _unlockCostInSeconds = 0;
    Ref<Image> _chestImage;
    Ref<Text> _chestTypeText;
    Ref<Text> _chestTimer;
    Ref<Text> _requiredGemsToUnlock;
    // Grey while the wallet holds fewer gems than the price; a tap still says why.
    Ref<Button> _openWithGemsButton;
    // One for each entry of a loot table.
    std::vector<Ref<Text>> _rewardQuantityText;
    Ref<Button> _watchButton;
    Ref<Text> _watchAdTimeText;

    void ShowPopup(int Id, ChestType chestType);
    void HideView() override;
    void OnCloseClicked() { OnCloseButtonClick(); }
    void UnlockChestUsingGems();
    void OnWatchAdButtonClick();
    void PlayClickSound() const;
    void SetRequiredGemsToUnlock(double sec);
    static void AddRewardInDataManager(const std::vector<RewardData>& rewardDataList);

private:
    const ChestTemplate& GetChest() const;
    void SetInfoPopup(const ChestTemplate& chest);
    void DisplayChestTimerInPopup(const ChestTemplate& chest);
    Task CountDown();
    void UnlockChestFromSlot();
    void UnlockChestFromChestOpener();
    void RequestAd();
    void OnAdEarned();
    void OnAdClosed();
    void OnAdFailed();

    int _slotId = kOpener;
    ChestType _chestType = ChestType::None;
    // As shown.
    int _price = 0;
    TaskHandle _countdown;
};

}  // namespace Zuvo::Dadova::ChestSystem
