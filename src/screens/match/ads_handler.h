#pragma once

#include "core/behaviour.h"
#include "core/constants.h"

namespace Zuvo::Dadova {

// Counts the free gems of a match. It lives in the "Home" library.
class AdsHandler : public CustomBehaviour {
public:
    static constexpr const char* CURRENT_GAME_ADS_COUNT = Constants::CURRENT_GAME_ADS_COUNT;

    int gemPerAd = 0;
    int maxAdsPerGameCount = 0;

    int GetCurrentGameAdsCountPrefs() const;
    void SetCurrentGameAdsCountPrefs(int count);
    bool IsAdsAvailable() const { return GetCurrentGameAdsCountPrefs() > 0; }
    void OnAdWatchSuccess();
};

}  // namespace Zuvo::Dadova
