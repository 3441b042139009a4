/*
 * Covers the wait for a connection check or a rewarded ad with the busy overlay, and passes the
 * answer on to the caller's actions.
 */
#include "inventory/ad_request.h"

#include "core/lookup.h"
#include "online/connection/connection_manager.h"
#include "online/connection/connection_views.h"
#include "screens/common/buffering_view.h"
#include "screens/common/no_ads_popup.h"
#include "services/ads/ad_manager.h"

namespace Zuvo::Dadova {

void WhenOnline(Action proceed) {
    auto& busy = InScene<BufferingView>();
    busy.ShowView();
    InHome<ConnectionManager>().CheckConnection(Guard(busy, [&busy, proceed](bool isConnected) {
        if (isConnected)
            return proceed();
        busy.HideView();
        InScene<NoInternetView>().ShowView();
    }));
}

void RequestRewardAd(Plugins::RewardAdData request) {
    const Ref<BufferingView> busy = InScene<BufferingView>();
    // WhenOnline leaves the overlay up when it proceeds, so it may already be showing here.
    if (!busy->GetNode().IsActiveSelf())
        busy->ShowView();
    // Wraps an action so that the overlay goes first, then the notice appears, and the caller's
    // action runs last. An action left empty still takes the overlay down.
    const auto afterOverlay = [busy](Action action, Ref<BaseView> notice = nullptr) -> Action {
        return [=] {
            if (busy)
                busy->HideView();
            if (notice)
                notice->ShowView();
            if (action)
                action();
        };
    };
    request.adShowAction = afterOverlay(request.adShowAction);
    request.adWatchedAction = afterOverlay(request.adWatchedAction);
    request.adFailedAction =
        afterOverlay(request.adFailedAction, CustomBehaviour::FindObjFromLibrary<NoAdsPopup>());
    InLoading<Plugins::AdManager>().ShowRewardAd(std::move(request));
}

}  // namespace Zuvo::Dadova
