#include "inventory/chests/won_chest.h"

#include "core/constants.h"
#include "core/device.h"

namespace Zuvo::Dadova::ChestSystem::WonChests {

namespace {

// Kept apart from the match's keys, which are cleared when the result shows.
constexpr const char* kChestOnOfferKey = "ChestOnOffer";

ChestType StoredChest(const char* key) {
    const auto type = static_cast<ChestType>(Prefs().GetInt(key));
    return type >= ChestType::Common && type <= ChestType::Epic ? type : ChestType::None;
}

// Earlier versions kept the chest on offer under the match's keys as well; one that is still there is the
// offer, unless a newer one has been stored.
void TakeOverEarlierOffer() {
    const ChestType earlier = StoredChest(Constants::WINNER_CHEST_NOT_ADDED_KEY);
    if (earlier != ChestType::None && StoredChest(kChestOnOfferKey) == ChestType::None)
        SetChestOnOffer(earlier);
    Prefs().DeleteKey(Constants::WINNER_CHEST_NOT_ADDED_KEY);
}

}  // namespace

std::optional<WonChest> GetLast() {
    const ChestType type = StoredChest(Constants::WINNER_CHEST_TYPE_KEY);
    if (type == ChestType::None)
        return std::nullopt;
    if (Prefs().GetInt(Constants::WINNER_CHEST_LOST_KEY) != 0)
        return WonChest{type, ChestAward::Lost};
    return WonChest{type, GetChestOnOffer() == type ? ChestAward::Offered : ChestAward::Added};
}

void SetLast(const WonChest& won) {
    TakeOverEarlierOffer();
    if (won.award == ChestAward::Offered)
        SetChestOnOffer(won.type);
    Prefs().SetInt(Constants::WINNER_CHEST_LOST_KEY, won.award == ChestAward::Lost);
    Prefs().SetInt(Constants::WINNER_CHEST_TYPE_KEY, static_cast<int>(won.type));
}

void ForgetLast() {
    TakeOverEarlierOffer();
    Prefs().DeleteKey(Constants::WINNER_CHEST_TYPE_KEY);
    Prefs().DeleteKey(Constants::WINNER_CHEST_LOST_KEY);
}

ChestType GetChestOnOffer() {
    const ChestType offered = StoredChest(kChestOnOfferKey);
    return offered != ChestType::None ? offered : StoredChest(Constants::WINNER_CHEST_NOT_ADDED_KEY);
}

void SetChestOnOffer(ChestType type) {
    Prefs().SetInt(kChestOnOfferKey, static_cast<int>(type));
}

void ForgetChestOnOffer() {
    Prefs().DeleteKey(kChestOnOfferKey);
    Prefs().DeleteKey(Constants::WINNER_CHEST_NOT_ADDED_KEY);
}

}  // namespace Zuvo::Dadova::ChestSystem::WonChests
