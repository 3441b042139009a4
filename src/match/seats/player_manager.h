/*
 * Declares the seat manager for a shared device, where the local player changes with the active
 * seat.
 */
#pragma once

#include "match/seats/base_player_manager.h"

namespace Zuvo::Dadova {

// The seat list of a pass-and-play match.
class PlayerManager : public BasePlayerManager {
public:
    Template<BasePlayer> basePlayerTemplate;

    using BasePlayerManager::Init;
    // Overriding one Init would hide the base's other overloads; the using declaration above keeps
    // them callable on this class.
    void Init(const std::vector<std::string>& playerids, const std::vector<std::string>& userNames) override;
    // The device passes to whoever's turn it is.
    std::optional<ComponentId> GetLocalPlayerId() const override;
    // Empty because no seat belongs to the device for the whole match.
    std::optional<ComponentId> GetOwnSeatId() const override { return std::nullopt; }
    void SaveGamePlayData(int usedRoll) override;
    void AddLosingPlayerInWinningRank() override { RankUnfinishedSeats(); }
    void OnQuitGame() override;
    void ResetGamePlayData() override;

    void SetPawnInAnimation();
    void SetPawnOutAnimation();

private:
    void CreateSeats(const std::vector<std::string>& playerids);

    // Kept from Init, since names are added to the record at each save.
    std::vector<std::string> _userNames;
};

}  // namespace Zuvo::Dadova
