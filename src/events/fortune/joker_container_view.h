#pragma once

#include "events/fortune/hot_reward.h"

namespace Zuvo::FortuneRoom {

// The panel that the joker brings: what is at stake, and the ways to play on or give up.
class JokerContainerView : public RewardRowView {
public:
    void Giveup(bool hasJoker);
    // False, with nothing spent, when there are too few gems.
    bool DebitCurrency(int cost);
    void WatchAd();
    void SetButtonsInteractable(bool interactable);
    void SetOnAdWatchSuccess(Action action) { _onAdWatchSuccess = std::move(action); }
    void ResetPopUpData();

    void OnEnable() override;

    Ref<Button> _watchAdButton, _giveUpButton, _playOnButton;
    Ref<Text> _playOnButtonCostText;

private:
    void OnWatchAdSuccess();
    void OnWatchAdAction();
    void OnShowAd();
    void NoAdAvailable();
    void StopWaiting();

    Action _onAdWatchSuccess;
};

// Takes the gems from the wallet, or tells the player that there are too few.
bool TrySpendGems(int cost);

}  // namespace Zuvo::FortuneRoom
