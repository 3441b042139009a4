/*
 * Holds the arithmetic and the lookups of the level table.
 */
#include "inventory/xp/xp_so.h"

#include <algorithm>

namespace Zuvo::XPSystem {

float XPData::GetProgress(int xp) const {
    // The product is 64-bit because 100 times a large total would overflow an int. The division
    // rounds down, so 199 of 200 gives 0.99 and the bar is full only at the requirement itself.
    const std::int64_t percent = requiredXp == 0 ? 0 : std::int64_t{100} * xp / requiredXp;
    return static_cast<float>(std::clamp<std::int64_t>(percent, 0, 100)) / 100;
}

std::string XPData::GetProgressText(int xp) const {
    return std::to_string(xp) + " / " + std::to_string(requiredXp);
}

const XPData* XPSO::GetXpData(int xpLevel) const {
    const auto row = std::ranges::find(xpDataList, xpLevel, &XPData::xpLevel);
    return row == xpDataList.end() ? nullptr : &*row;
}

void XPSO::SetLevels() {
    int level = 0;
    for (XPData& row : xpDataList)
        row.xpLevel = ++level;
}

std::string XPSO::FindFault() const {
    // Starts from a row of zeros, so the first level and its requirement must be above 0.
    // XPHandler takes the first row that matches, which relies on this rising order.
    XPData previous;
    for (const XPData& row : xpDataList) {
        if (row.xpLevel <= previous.xpLevel || row.requiredXp <= previous.requiredXp)
            return "level " + std::to_string(row.xpLevel) + " does not rise above the one before";
        previous = row;
    }
    return xpDataList.empty() ? "there are no levels" : "";
}

}  // namespace Zuvo::XPSystem
