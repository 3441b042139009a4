/*
 * Keeps the number of rewarded ads left in the preferences and pays gems for each one watched.
 */
#include "screens/match/ads_handler.h"

#include "core/device.h"
#include "core/wallet/data_manager.h"

namespace Zuvo::Dadova {

// With nothing stored, the full allowance is left.
int AdsHandler::GetCurrentGameAdsCountPrefs() const {
    return Prefs().GetInt(CURRENT_GAME_ADS_COUNT, maxAdsPerGameCount);
}

void AdsHandler::SetCurrentGameAdsCountPrefs(int count) {
    Prefs().SetInt(CURRENT_GAME_ADS_COUNT, count);
}

void AdsHandler::OnAdWatchSuccess() {
    Wallet().AddRewardValue(kGem, gemPerAd);
    SetCurrentGameAdsCountPrefs(GetCurrentGameAdsCountPrefs() - 1);
}

}  // namespace Zuvo::Dadova
