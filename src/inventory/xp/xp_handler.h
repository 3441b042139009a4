#pragma once

#include "core/behaviour.h"
#include "inventory/xp/xp_so.h"

namespace Zuvo::XPSystem {

struct CurrentXPData {
    int xpLevel = 0;
    bool isRewardCollected = false;
};

struct CurrentXP {
    int currentLevel = 1;
    std::vector<CurrentXPData> xpDataList;
};

// Watches the XP total and offers the reward of each level that it completes.
class XPHandler : public CustomBehaviour {
public:
    static constexpr const char* kPrefsKey = "xpData";

    XPSO _xpSO;
    // The last level whose reward was claimed.
    int lastActiveLevel = 0;

    const XPSO& GetXpSO() const { return _xpSO; }
    const CurrentXP& GetCurrentXP() const { return _currentXP; }

    void LoadData();
    void SaveData() const;
    // In "Home", opens the level popup while a reward waits and no tutorial runs.
    void OnXPValueChange(int value);
    // The same with the wallet's total, for whatever has just closed the popup or kept it from opening.
    void OfferReward();
    // Tells analytics when a reward waits, and whether one does.
    bool CheckForXpLevelReached(int value) const;
    bool IsRewardClaimable() const;

    int GetCurrentXpLevel() const;
    // None when the table lacks the player's level.
    const XPData* GetCurrentXpData() const { return _xpSO.GetXpData(GetCurrentXpLevel()); }
    // The level that the total has reached, which every counter shows: ahead of the present one while the
    // rewards of the levels in between wait to be claimed. None when the table is empty.
    const XPData* GetReachedXpData() const;
    // At the top of the table the level stays.
    int GetNextXpLevel() const { return GetLevelAfter(GetCurrentXpLevel()); }
    // Marks the present level as claimed and moves to `level`.
    void SetXpLevel(int level);
    // A term; empty for a level without a row.
    std::string GetXpTitle(int xpLevel) const;

    void OnCreate() override { LoadData(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    int GetLevelAfter(int level) const;

    CurrentXP _currentXP;
};

}  // namespace Zuvo::XPSystem
