/*
 * Shows one chest slot and handles a tap on it. The view keeps no chest of its own: the record is
 * looked up by slotIndex in ChestSystemManager each time, and a missing record means a locked
 * slot. A tap on a waiting chest either moves it to the opener and empties the slot or, when the
 * opener is busy, shows the info popup.
 */
#include "inventory/chests/slots.h"

#include "core/lookup.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "inventory/chests/chest_opener.h"
#include "inventory/chests/chest_system_manager.h"
#include "inventory/chests/info_popup.h"
#include "inventory/chests/time_handler.h"
#include "inventory/home_chrome.h"

namespace Zuvo::Dadova::ChestSystem {

SlotDetails* Slots::GetSlotDetails() const {
    return InHome<ChestSystemManager>().allSlotData.GetSlotDetails(slotIndex);
}

ChestType Slots::GetChestType() const {
    const SlotDetails* slot = GetSlotDetails();
    return slot ? slot->chestType : ChestType::None;
}

void Slots::Init(const SlotDetails* slotDetails) {
    // Starts from the empty look, because DisplayChestData returns without drawing when the slot
    // holds no chest.
    ShowFilled(false);
    slotDetails ? SetUnLockedSlot() : SetLockedSlot();
}

void Slots::SetLockedSlot() {
    _lockedBackground->SetActive(true);
    // ShowFilled(false) in Init has just switched this text on.
    _emptyText->SetActive(false);
}

void Slots::SetUnLockedSlot() {
    DisplayChestData(GetChestType());
    _lockedBackground->SetActive(false);
}

void Slots::DisplayChestData(ChestType chestType) {
    if (chestType == ChestType::None)
        return;
    const ChestTemplate& kind = InHome<ChestSystemManager>().GetChest(chestType);
    _chestTimerText->SetText(TimeHandler::GetRemainingTimeString(kind.timeToUnlock));
    chestImage->SetSprite(kind.sprite);
    ShowFilled(true);
}

void Slots::ShowFilled(bool filled) {
    _chestTimerText->GetNode().SetActive(filled);
    chestImage->GetNode().SetActive(filled);
    _lockedText->SetActive(filled);
    _emptyText->SetActive(!filled);
    _slotBase->SetSprite(filled ? _filledSlotBase : _emptySlotBase);
}

void Slots::OnUnLockedSlotButtonClick() {
    if (!GetSlotDetails())
        return;
    const ChestType chestType = GetChestType();
    if (chestType == ChestType::None)
        return HomeChrome::ShowToast("Slot is Empty");
    if (!HomeChrome::ShowToastUnlessClockSet())
        return;
    if (InScene<ChestOpener>().isChestInProcess)
        return InScene<InfoPopup>().ShowPopup(slotIndex, chestType);
    // Hands the chest over before Reset, which sets the record's type to None.
    InHome<ChestSystemManager>().AssignChestToChestOpener(chestType, GetNode());
    Reset();
}

void Slots::Reset() {
    SlotDetails* slot = GetSlotDetails();
    if (!slot)
        return;
    auto& chests = InHome<ChestSystemManager>();
    slot->chestType = ChestType::None;
    ShowFilled(false);
    // The record lies in the manager's vector, so the pointer to it is not used again after the
    // removal.
    if (slot->openForThisChestOnly)
        chests.RemoveSlotFromData(slotIndex);
    chests.SaveSlotsData();
}

}  // namespace Zuvo::Dadova::ChestSystem
