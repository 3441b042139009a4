/*
 * Decides when the XP total has earned a level's reward, and moves the player on once it is
 * claimed. The state is two numbers: the level in the player's stats, and lastActiveLevel, which
 * is kept in the preferences. A change of the total reaches OnXPValueChange, which may open the
 * popup; the claim there calls SetXpLevel, which updates both. The level therefore rises by
 * claiming, not by the total alone.
 */
#include "inventory/xp/xp_handler.h"

#include "core/device.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/core/scenes.h"
#include "inventory/chests/chest_unlock_view.h"
#include "inventory/profile/player_profile_manager.h"
#include "inventory/xp/xp_reward_popup.h"
#include "screens/tutorials/tutorial_manager.h"
#include "services/analytics/analytics_handlers.h"

namespace Zuvo::XPSystem {

using namespace Dadova;
using PlayerProfile::PlayerProfileManager;
using PlayerProfile::PlayerStatsTypes;

void XPHandler::LoadData() {
    lastActiveLevel = Prefs().GetInt(kPrefsKey);
    // A profile that had to start afresh would otherwise stay for ever on a level that is already claimed.
    const int earned = GetLevelAfter(lastActiveLevel);
    // With level 5 claimed and a profile back at level 1, the player is put on level 6. At the top
    // of the table the next level is the same one, so nothing changes.
    if (lastActiveLevel >= GetCurrentXpLevel() && earned > GetCurrentXpLevel())
        InHome<PlayerProfileManager>().SetValueInPlayerStats(PlayerStatsTypes::Level, earned);
}

void XPHandler::SaveData() const {
    Prefs().SetInt(kPrefsKey, lastActiveLevel);
}

void XPHandler::OnEnable() {
    DataManager::RegisterOnRewardItemChange(kXp, Bind(*this, &XPHandler::OnXPValueChange));
}

void XPHandler::OnDisable() {
    DataManager::DeregisterOnRewardItemChange(kXp, Bind(*this, &XPHandler::OnXPValueChange));
}

// A home tutorial and a chest's reveal keep the screen to themselves; their ends offer the reward again.
void XPHandler::OnXPValueChange(int value) {
    // The scene is tested first, so the tutorial and chest lookups are made in the home scene
    // alone.
    if (Scenes::GetActiveName() != Constants::HOME_SCENE || InHome<TutorialManager>().isTutorialRunning ||
        InScene<ChestSystem::ChestUnlockView>().IsShowing())
        return;
    if (!CheckForXpLevelReached(value))
        return;
    auto& popup = InScene<XPRewardPopup>();
    if (!popup.IsShowing())
        popup.ShowView();
}

void XPHandler::OfferReward() {
    OnXPValueChange(Wallet().GetRewardValue(kXp));
}

bool XPHandler::CheckForXpLevelReached(int /*value*/) const {
    if (!IsRewardClaimable())
        return false;
    InLoading<Analytics::SystemAnalyticsHandler>().XpLevelReached(std::to_string(GetCurrentXpLevel()));
    return true;
}

bool XPHandler::IsRewardClaimable() const {
    const XPData* row = GetCurrentXpData();
    // A level that needs 100 is claimable at a total of 100, but not at 99, and not once
    // lastActiveLevel has caught up with it.
    return row && lastActiveLevel < row->xpLevel && Wallet().GetRewardValue(kXp) >= row->requiredXp;
}

int XPHandler::GetCurrentXpLevel() const {
    return InHome<PlayerProfileManager>().GetPlayerStatsValue(PlayerStatsTypes::Level);
}

const XPData* XPHandler::GetReachedXpData() const {
    const int total = Wallet().GetRewardValue(kXp);
    const int least = GetCurrentXpLevel();
    // Takes the first row that the total has not completed, never below the present level. With
    // rows that need 100, 250 and 450, a player on level 1 with a total of 300 gets the third. A
    // total beyond the last row gets the last row.
    for (const XPData& row : _xpSO.xpDataList) {
        if (row.requiredXp > total && row.xpLevel >= least)
            return &row;
    }
    return _xpSO.xpDataList.empty() ? nullptr : &_xpSO.xpDataList.back();
}

int XPHandler::GetLevelAfter(int level) const {
    for (const XPData& row : _xpSO.xpDataList) {
        if (row.xpLevel > level)
            return row.xpLevel;
    }
    return _xpSO.xpDataList.back().xpLevel;
}

void XPHandler::SetXpLevel(int level) {
    // The old level must be read before the stats change, or the new level would count as claimed
    // and its reward would never be offered.
    lastActiveLevel = GetCurrentXpLevel();
    InHome<PlayerProfileManager>().SetValueInPlayerStats(PlayerStatsTypes::Level, level);
    SaveData();
}

std::string XPHandler::GetXpTitle(int xpLevel) const {
    const XPData* row = _xpSO.GetXpData(xpLevel);
    return row ? row->title : "";
}

}  // namespace Zuvo::XPSystem
