#pragma once

#include "core/behaviour.h"
#include "engine/assets/sprite.h"
#include "inventory/chests/slot_data.h"

namespace Zuvo::Dadova::ChestSystem {

// One of the Chest page's four slots.
class Slots : public CustomBehaviour {
public:
    int slotIndex = 0;
    Ref<Image> chestImage;
    Ref<Text> _chestTimerText;
    // Shown while a chest waits, and while none does.
    Ref<Node> _lockedText;
    Ref<Node> _emptyText;
    // Covers a slot that the player does not have.
    Ref<Node> _lockedBackground;
    Ref<Image> _slotBase;
    Sprite _emptySlotBase, _filledSlotBase;

    void Init(const SlotDetails* slotDetails);
    void SetLockedSlot();
    void SetUnLockedSlot();
    void DisplayChestData(ChestType chestType);
    // None also for a locked slot.
    ChestType GetChestType() const;
    void OnUnLockedSlotButtonClick();
    // Takes the chest out; a slot that was won for it goes too.
    void Reset();

private:
    SlotDetails* GetSlotDetails() const;
    void ShowFilled(bool filled);
};

}  // namespace Zuvo::Dadova::ChestSystem
