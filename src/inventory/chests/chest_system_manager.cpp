/*
 * Keeps the player's chest slots as one stored record and decides what becomes of each chest that
 * a match awards. Changes go into allSlotData first and are then saved; adding or removing a whole
 * slot also raises an event, on which the Chest page redraws itself. AwardChest picks the outcome,
 * and RedirectToNewchest later uses isNewChest to open the page once.
 */
#include "inventory/chests/chest_system_manager.h"

#include <algorithm>

#include "core/event_manager.h"
#include "core/lookup.h"
#include "core/stored_record.h"
#include "core/wallet/data_manager.h"
#include "inventory/chests/chest_opener.h"
#include "inventory/chests/chest_system_view.h"
#include "inventory/xp/xp_handler.h"
#include "screens/home/bottom_bar.h"
#include "screens/tutorials/tutorial_manager.h"

namespace Zuvo::Dadova::ChestSystem {

void ChestSystemManager::LoadSlotData() {
    const std::optional<AllSlotData> stored = LoadStoredRecord<AllSlotData>(kSlotsKey);
    // Without a stored record the slots start from defaultData, the text that GetJson writes.
    allSlotData = stored ? *stored : Utility::DeserializeObject<AllSlotData>(defaultData);
}

void ChestSystemManager::SaveSlotsData() const {
    Prefs().SetString(kSlotsKey, Utility::SerializeObject(allSlotData));
}

void ChestSystemManager::GetJson() {
    defaultData = Utility::SerializeObject(allSlotData);
}

bool ChestSystemManager::AddChestToEmptySlot(ChestType chestType) {
    isNewChest = true;
    const auto empty = std::ranges::find(allSlotData.slotDataList, ChestType::None, &SlotDetails::chestType);
    if (empty == allSlotData.slotDataList.end())
        return false;
    // No event is raised for this change, so a caller that needs the page redrawn calls SetSlots
    // itself, as AddChestTemp does.
    empty->chestType = chestType;
    SaveSlotsData();
    return true;
}

ChestAward ChestSystemManager::AwardChest(ChestType chestType) {
    // Worked out once, before anything is added: filling the last empty slot takes the count from
    // 1 to 0, so a later look could say Offered for a chest that was in fact Added.
    const ChestAward award = GetEmptySlotsCount() > 0 ? ChestAward::Added
                             : CanShowAddSlotPopup()  ? ChestAward::Offered
                                                      : ChestAward::Lost;
    WonChests::SetLast({chestType, award});
    if (award == ChestAward::Added)
        AddChestToEmptySlot(chestType);
    // The Chest page is shown after the match whatever became of the chest.
    isNewChest = true;
    return award;
}

bool ChestSystemManager::CanShowAddSlotPopup() const {
    return allSlotData.slotDataList.size() < kMaxSlots && GetEmptySlotsCount() == 0;
}

void ChestSystemManager::AddSlotForThisChest(ChestType chestType) {
    // The first index that is free: one-chest slots come and go in any order.
    int index = 0;
    // With indexes 0, 1 and 3 in use this stops at 2. The list position cannot serve, since new
    // entries go to the end whatever their index.
    while (allSlotData.GetSlotDetails(index))
        ++index;
    if (index >= kMaxSlots)
        return;
    allSlotData.slotDataList.push_back(
        {.chestType = chestType, .slotIndex = index, .openForThisChestOnly = true});
    SaveSlotsData();
    // Raised last, since the listening page rebuilds itself from allSlotData.
    EventManager::RaiseOnSlotPurchased();
}

void ChestSystemManager::RemoveSlotFromData(int index) {
    const auto slot = std::ranges::find(allSlotData.slotDataList, index, &SlotDetails::slotIndex);
    if (slot == allSlotData.slotDataList.end())
        return;
    // The whole entry goes, not just its chest, so the list gets shorter and CanShowAddSlotPopup
    // may hold again.
    allSlotData.slotDataList.erase(slot);
    SaveSlotsData();
    EventManager::RaiseOnSlotRemoved();
}

bool ChestSystemManager::IsChestAvailableInSlot() const {
    return GetEmptySlotsCount() < std::ssize(allSlotData.slotDataList);
}

int ChestSystemManager::GetEmptySlotsCount() const {
    return static_cast<int>(
        std::ranges::count(allSlotData.slotDataList, ChestType::None, &SlotDetails::chestType));
}

const ChestTemplate& ChestSystemManager::GetChest(ChestType chestType) const {
    if (const ChestTemplate* kind = chestDataSO.SelectChestByType(chestType))
        return *kind;
    throw std::out_of_range("There is no chest of kind " + std::to_string(static_cast<int>(chestType)));
}

void ChestSystemManager::AssignChestToChestOpener(ChestType chestType, Node& initialPosition) {
    InScene<ChestOpener>().AssignNewChest(chestType, initialPosition);
}

void ChestSystemManager::RedirectToNewchest() {
    if (!std::exchange(isNewChest, false))
        return;
    FindObjectFromLibrary<BottomBar>()->RedirectTo(ScreenTab::Chest);
    FindObjectFromLibrary<TutorialManager>()->StartTutorial(TutorialManager::kFirstChest);
    // Changing the page closed every popup, and most levels are reached by a win.
    InHome<XPSystem::XPHandler>().OfferReward();
}

std::vector<RewardData> ChestSystemManager::ConvertDuplicateReward(const std::vector<RewardData>& rewardDatas,
                                                                   ChestType chestType) const {
    std::vector<RewardData> converted;
    for (const RewardData& reward : rewardDatas) {
        // Ownership is read from the wallet as it stands, so this has to run before the loot is
        // granted; afterwards the new faces would count as duplicates too.
        const bool isDuplicate = !reward.IsCoinOrGem() && Wallet().GetRewardValue(reward.GetId()) > 0;
        // A chest kind without a conversion row keeps the face. One reward comes out for each that
        // goes in, as FinalRewardView compares the lists index by index.
        converted.push_back(isDuplicate ? duplicateRewardSO.GetRewardData(chestType, reward).value_or(reward)
                                        : reward);
    }
    return converted;
}

void ChestSystemManager::AddChestTemp() {
    AddChestToEmptySlot(chestDataSO.SelectChest().chestType);
    InScene<ChestSystemView>().SetSlots();
}

}  // namespace Zuvo::Dadova::ChestSystem
