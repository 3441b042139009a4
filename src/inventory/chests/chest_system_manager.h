#pragma once

#include "core/behaviour.h"
#include "inventory/chests/chest_data_so.h"
#include "inventory/chests/slot_data.h"
#include "inventory/chests/won_chest.h"

namespace Zuvo::Dadova::ChestSystem {

// The chest service: keeps the slots, and takes the chests that matches award.
class ChestSystemManager : public CustomBehaviour {
public:
    static constexpr const char* kSlotsKey = "SlotData";

    ChestDataSO chestDataSO;
    DuplicateRewardSO duplicateRewardSO;
    // A new player's slots, as stored text.
    std::string defaultData;
    int totalSlotsCount = kMaxSlots;

    AllSlotData allSlotData;
    // A chest was just won, and the Chest page has not been shown for it.
    bool isNewChest = false;

    void Init() { LoadSlotData(); }
    void LoadSlotData();
    void SaveSlotsData() const;
    // Writes the present slots into defaultData.
    void GetJson();

    // False, and nothing kept, when no slot is empty.
    bool AddChestToEmptySlot(ChestType chestType);
    // A match's prize: into an empty slot, or with every slot full on offer for an extra one while one can be
    // added, or else lost. The answer is stored (WonChests::GetLast) before anything changes.
    ChestAward AwardChest(ChestType chestType);
    // Every slot is full, and there is room for one more.
    bool CanShowAddSlotPopup() const;
    void AddSlotForThisChest(ChestType chestType);
    void RemoveSlotFromData(int index);
    bool IsChestAvailableInSlot() const;
    int GetEmptySlotsCount() const;

    // Throws for a kind that the catalogue lacks.
    const ChestTemplate& GetChest(ChestType chestType) const;
    Sprite GetChestSpriteBy(ChestType chestType) const { return GetChest(chestType).sprite; }
    void AssignChestToChestOpener(ChestType chestType, Node& initialPosition);
    // Back in "Home" after a match: shows the Chest page if a chest was won.
    void RedirectToNewchest();
    // The same list with currency in place of each face that the player already has.
    std::vector<RewardData> ConvertDuplicateReward(const std::vector<RewardData>& rewardDatas,
                                                   ChestType chestType) const;
    // For developers: a random chest into an empty slot.
    void AddChestTemp();

    ExecutionOrder GetExecutionOrder() const override { return ExecutionOrder::Services; }
    void OnCreate() override { LoadSlotData(); }
};

}  // namespace Zuvo::Dadova::ChestSystem
