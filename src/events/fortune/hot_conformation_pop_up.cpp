/*
 * Confirms leaving a run: the caller first sets the reward list and the redirect flag, then Show
 * words the popup to suit. Confirming either hands the rewards to the payout popup or ends the run
 * at once. Both buttons finish in ResetPopUpData, which drops list and flag, so the caller must
 * set them again before the next Show.
 */
#include "events/fortune/hot_conformation_pop_up.h"

#include "engine/ui/text.h"
#include "events/fortune/fortune_room_view.h"
#include "events/fortune/hot_congratulations_popup.h"
#include "screens/common/open_view.h"

namespace Zuvo::FortuneRoom {

void HotConformationPopUp::Show() {
    const bool pays = _isRedirectToCongratulationPopup;
    titleText->SetTerm(pays ? "Fortune leave title" : "Fortune give up title");
    outcomeText->SetTerm(pays ? "Fortune leave text" : "Fortune give up text");
    confirmText->SetTerm(pays ? "Fortune leave" : "Fortune give up");

    const int roundsLeft = Room().GetRoundLeftForJackPort();
    _localize->SetTerm(roundsLeft > 0 ? "Only round are left for jackpot" : "No jackpot left");
    _localize->SetParam("VALUE", std::to_string(roundsLeft));
    GenerateRewards();
    ShowView();
}

void HotConformationPopUp::OnPlayOnButtonClick() {
    PlayClick();
    ResetPopUpData();
}

void HotConformationPopUp::OnGiveupButtonClick() {
    PlayClick();
    InScene<JokerContainerView>().ResetPopUpData();
    if (_isRedirectToCongratulationPopup) {
        auto& payout = InScene<HotCongratulationsPopup>();
        // The list is handed over before ShowView, which builds the chips and the owed payout from
        // it.
        payout.collectedRewardDataList = collectedRewardDataList;
        payout.ShowView();
    } else {
        InScene<FortuneRoomView>().EndRun();
    }
    // Comes last because it clears the flag and the list that the branch above reads.
    ResetPopUpData();
    Sounds().SwitchMusic(MusicType::HomeBackground);
}

void HotConformationPopUp::ResetPopUpData() {
    _isRedirectToCongratulationPopup = false;
    ClearRewards();
    HideView();
}

}  // namespace Zuvo::FortuneRoom
