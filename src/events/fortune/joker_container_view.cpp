/*
 * Runs the joker panel: it rebuilds the chips from the manager's list at each enabling, takes
 * gems, and plays rewarded ads. WatchAd shows the buffering view and locks the buttons, and the ad
 * manager's callbacks lift both again. The action given to SetOnAdWatchSuccess runs on success
 * alone. Giving up goes through the confirmation popup, which closes this panel once the player
 * confirms.
 */
#include "events/fortune/joker_container_view.h"

#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/button.h"
#include "events/fortune/hot_conformation_pop_up.h"
#include "screens/common/buffering_view.h"
#include "screens/common/no_ads_popup.h"
#include "screens/common/toast_massage_view.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_handlers.h"

namespace Zuvo::FortuneRoom {
namespace {

using namespace Dadova;
using Analytics::AdAnalyricsHandler;
using Self = JokerContainerView;

constexpr auto kPlace = Dadova::Plugins::RewardAdPlaceType::HOTPLATE;

}  // namespace

bool TrySpendGems(int cost) {
    // A balance equal to the cost is enough: 30 gems pay a cost of 30 and leave 0.
    if (Wallet().GetRewardValue(kGem) < cost) {
        InScene<ToastMassageView>().ShowView("Not Enough Gems");
        return false;
    }
    Wallet().SubtractRewardValue(kGem, cost);
    return true;
}

void JokerContainerView::OnEnable() {
    // Has to precede the copy, because it empties collectedRewardDataList too.
    ClearRewards();
    collectedRewardDataList = Room().collectedRewardList;
    GenerateRewards();
}

void JokerContainerView::ResetPopUpData() {
    ClearRewards();
    HideView();
}

void JokerContainerView::Giveup(bool hasJoker) {
    auto& confirmation = InScene<HotConformationPopUp>();
    confirmation.collectedRewardDataList = Room().collectedRewardList;
    // The flag is the reverse of hasJoker: a run with the joker on the table is given up unpaid.
    // It is set before Show, which picks its wording by it.
    confirmation.RedirectToCongratulationPopup(!hasJoker);
    confirmation.Show();
}

bool JokerContainerView::DebitCurrency(int cost) {
    return TrySpendGems(cost);
}

void JokerContainerView::SetButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : {_watchAdButton, _giveUpButton, _playOnButton})
        button->SetInteractable(interactable);
}

void JokerContainerView::WatchAd() {
    InScene<BufferingView>().ShowView();
    // Keeps the player from asking for a second ad or giving up while this one is pending.
    SetButtonsInteractable(false);
    InLoading<Dadova::Plugins::AdManager>().ShowRewardAd(
        {.rewardAdPlace = kPlace,
         .adWatchedAction = Bind(*this, &Self::OnWatchAdAction),
         .adShowAction = Bind(*this, &Self::OnShowAd),
         .adCompletedAction = Bind(*this, &Self::OnWatchAdSuccess),
         .adFailedAction = Bind(*this, &Self::NoAdAvailable)});
}

void JokerContainerView::OnShowAd() {
    // Only the buffering view goes; the buttons stay locked until another callback calls
    // StopWaiting.
    InScene<BufferingView>().HideView();
}

void JokerContainerView::OnWatchAdSuccess() {
    StopWaiting();
    InLoading<AdAnalyricsHandler>().RewardedAdSuccess(kPlace);
    // Counted before the action, so the action already finds this ad included.
    Room().CountWatchedAd();
    if (_onAdWatchSuccess)
        _onAdWatchSuccess();
}

void JokerContainerView::OnWatchAdAction() {
    StopWaiting();
    InLoading<AdAnalyricsHandler>().RewardedAdInfoAttempt(kPlace);
}

void JokerContainerView::NoAdAvailable() {
    StopWaiting();
    InLoading<AdAnalyricsHandler>().RewardedAdInfoFailed(kPlace, AdAnalyricsHandler::kAdNotLoaded);
    InScene<NoAdsPopup>().ShowView();
}

// The watched, completed and failed callbacks all pass through here, so whichever arrives gives
// the buttons back.
void JokerContainerView::StopWaiting() {
    InScene<BufferingView>().HideView();
    SetButtonsInteractable(true);
}

}  // namespace Zuvo::FortuneRoom
