#pragma once

#include <optional>

#include "inventory/chests/chest_type.h"

namespace Zuvo::Dadova::ChestSystem {

// What became of a chest that a match awarded.
enum class ChestAward {
    // It is in a slot.
    Added,
    // Every slot was full: it waits for the offer of an extra slot.
    Offered,
    // Every slot was full and no more can be added: it is not kept.
    Lost,
};

// The last award, as ChestSystemManager::AwardChest answered it.
struct WonChest {
    ChestType type = ChestType::None;
    ChestAward award = ChestAward::Added;
};

// The stored record of the last award and of the chest on offer, so that a result shown after a kill tells
// what the award did, and an offer cut short is made again.
namespace WonChests {

// Until the result has been shown.
std::optional<WonChest> GetLast();
void SetLast(const WonChest& won);
void ForgetLast();

// Until the player takes or declines the offer, across kills and matches.
ChestType GetChestOnOffer();
void SetChestOnOffer(ChestType type);
void ForgetChestOnOffer();

}  // namespace WonChests

}  // namespace Zuvo::Dadova::ChestSystem
