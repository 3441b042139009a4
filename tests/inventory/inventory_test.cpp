#include "inventory/inventory_test.h"

#include "core/tuning.h"
#include "core/wallet/reward_item_data.h"
#include "inventory/chests/slot_data.h"
#include "inventory/collection/catalogues.h"

namespace Zuvo::Dadova {

void InventoryTest::SeedWallet(const std::string& key, const Counts& counts) {
    std::map<std::string, RewardItemData> family;
    for (const auto& [id, count] : counts)
        family[id].value = count;
    game.Set(key, Utility::SerializeObject(family));
}

void InventoryTest::SeedSlots(const std::vector<ChestType>& chests) {
    ChestSystem::AllSlotData slots;
    for (ChestType chest : chests)
        slots.slotDataList.push_back(
            {.chestType = chest, .slotIndex = static_cast<int>(slots.slotDataList.size())});
    game.Set("SlotData", Utility::SerializeObject(slots));
}

void InventoryTest::SeedEveryFace() {
    for (const auto& [key, file] :
         {std::pair("walletDice", "dice_faces"), std::pair("walletTokens", "token_colors")}) {
        Counts counts;
        for (const std::string& id :
             LoadTuning<CollectionSystem::FacesSO>("catalogues/" + std::string(file) + ".json")
                 .GetAllFaceDataIds())
            counts[id] = 1;
        SeedWallet(key, counts);
    }
}

void InventoryTest::OpenPage(const std::string& tab) {
    Tap("TabBar/Tabs/" + tab);
    game.Wait(1);
}

void InventoryTest::OpenCollection(const std::string& tab) {
    OpenPage("Collection");
    Tap(tab + "Tab");
}

std::vector<std::string> InventoryTest::TapThroughReveal() {
    const Vec2 anywhere{540, 200};
    WaitFor("Cards/Card");
    for (int taps = 0; taps < 10 && !IsShown("ChestSummary"); ++taps)
        game.Tap(anywhere);
    game.Wait(4);
    const std::vector<std::string> cards = TextsIn("ChestSummary/Content/Cards");
    game.Tap(anywhere);
    WaitUntilGone("ChestReveal");
    return cards;
}

void InventoryTest::WatchAd() {
    Tap("AdCard/Earned/Continue");
    WaitUntilGone("AdCard");
}

}  // namespace Zuvo::Dadova
