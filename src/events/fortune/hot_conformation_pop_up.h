#pragma once

#include "events/fortune/hot_reward.h"

namespace Zuvo::FortuneRoom {

// Asks before a run is left with its rewards, or given up without them.
class HotConformationPopUp : public RewardRowView {
public:
    // Whether confirming pays out.
    void RedirectToCongratulationPopup(bool redirects) { _isRedirectToCongratulationPopup = redirects; }
    void Show();
    void OnPlayOnButtonClick();
    void OnGiveupButtonClick();
    void OnBack() override { OnPlayOnButtonClick(); }

    // How far the next jackpot is.
    Ref<Text> _localize;
    // Worded for leaving or for giving up.
    Ref<Text> titleText, outcomeText, confirmText;

private:
    void ResetPopUpData();

    bool _isRedirectToCongratulationPopup = false;
};

}  // namespace Zuvo::FortuneRoom
