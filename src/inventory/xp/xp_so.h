#pragma once

#include <vector>

#include "core/json/engine_types.h"

namespace Zuvo::XPSystem {

struct XPData {
    int xpLevel = 0;
    // A term.
    std::string title;
    ComponentId rewardType;
    int quantity = 0;
    // The total that completes the level, counted from the first.
    int requiredXp = 0;

    // How far a total has come, in whole hundredths from 0 to 1.
    float GetProgress(int xp) const;
    // "60 / 100".
    std::string GetProgressText(int xp) const;
};
BOOST_DESCRIBE_STRUCT(XPData, (), (xpLevel, title, rewardType, quantity, requiredXp))

// The table of levels.
struct XPSO {
    std::vector<XPData> xpDataList;

    const XPData* GetXpData(int xpLevel) const;
    // For authoring: numbers the rows from 1.
    void SetLevels();
    std::string FindFault() const;
};
BOOST_DESCRIBE_STRUCT(XPSO, (), (xpDataList))

}  // namespace Zuvo::XPSystem
