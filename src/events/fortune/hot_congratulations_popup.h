#pragma once

#include "core/wallet/owed_rewards.h"
#include "events/fortune/hot_reward.h"

namespace Zuvo::FortuneRoom {

// The payout: opens the pouches, and credits what the run collected.
class HotCongratulationsPopup : public RewardRowView {
public:
    // What a finished run won, from the popup's showing until it is credited.
    static constexpr const char* kPayoutKey = "FortuneRoomPayout";
    static const Dadova::OwedRewards& Payout();

    void ShowView() override;
    void OnBack() override { OnCollectButtonClick(); }
    void OnCollectButtonClick();
    void ShowRewardAnimation() { StartTask(RewardAnimiationCO()); }

    // To the nearest multiple of the step; a half goes down.
    static int Round(int value, int step);

    Ref<Button> _collectButton;
    ComponentId _hpCoin, _hpGems, _hpCoinPouch, _hpGemPouch;

private:
    Dadova::RewardData OpenPouches(const RewardDetails& entry) const;
    Task ConvertPouchCO();
    int ConvertCoinsPouchToCoinsReward(const RewardDetails& pouches) const;
    int ConvertGemsPouchToGemsReward(const RewardDetails& pouches) const;
    int GetPouchValue(const RewardDetails& pouches, int step) const;
    const std::string& ConvertRewardIdToCurrencyType(const ComponentId& itemId) const;
    Task RewardAnimiationCO();
    void PlayRewardAnimation(const std::string& currency);
    void SetCanCollect(bool canCollect);

    // One for each chip.
    std::vector<Dadova::RewardData> _rewardsList;
    bool _canCollectReward = false;
};

}  // namespace Zuvo::FortuneRoom
