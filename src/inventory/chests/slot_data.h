#pragma once

#include <vector>

#include "core/time/date_time.h"
#include "inventory/chests/chest_type.h"

namespace Zuvo::Dadova::ChestSystem {

constexpr int kMaxSlots = 4;

constexpr bool IsChest(ChestType type) {
    return type >= ChestType::Common && type <= ChestType::Epic;
}

// A slot that the player has; one without a record is locked.
struct SlotDetails {
    ChestType chestType = ChestType::None;
    int slotIndex = 0;
    int slotExpiry = 0;
    // Won by an ad: the slot goes when its chest does.
    bool openForThisChestOnly = false;
    DateTime ExpiryDate;

    std::string FindFault() const {
        const bool isKnown = chestType == ChestType::None || IsChest(chestType);
        return isKnown && slotIndex >= 0 && slotIndex < kMaxSlots ? "" : "no such chest or slot";
    }
};
BOOST_DESCRIBE_STRUCT(SlotDetails, (), (chestType, slotIndex, slotExpiry, openForThisChestOnly, ExpiryDate))

struct AllSlotData {
    std::vector<SlotDetails> slotDataList;

    SlotDetails* GetSlotDetails(int slotIndex) {
        for (SlotDetails& slot : slotDataList) {
            if (slot.slotIndex == slotIndex)
                return &slot;
        }
        return nullptr;
    }
    std::string FindFault() const {
        return slotDataList.empty() || slotDataList.size() > kMaxSlots ? "expected one to four slots" : "";
    }
};
BOOST_DESCRIBE_STRUCT(AllSlotData, (), (slotDataList))

// The chest in the opener.
struct ChestData {
    ChestType activeChestType = ChestType::None;
    // By the trusted clock, as DateTime::ToString writes it.
    std::string chestOpenTime;

    // A time that does not parse lies in the past, so that the chest can be claimed.
    DateTime GetOpenTime() const { return DateTime::Parse(chestOpenTime).value_or(DateTime()); }
    // A chest started before server time had arrived (earlier versions allowed it) has its open time in year
    // 1: it waits its whole time from when the clock is known.
    bool IsWaitingForClock() const {
        const std::optional<DateTime> openTime = DateTime::Parse(chestOpenTime);
        return openTime && openTime->GetYear() == 1;
    }
    std::string FindFault() const { return IsChest(activeChestType) ? "" : "no such chest"; }
};
BOOST_DESCRIBE_STRUCT(ChestData, (), (activeChestType, chestOpenTime))

}  // namespace Zuvo::Dadova::ChestSystem
