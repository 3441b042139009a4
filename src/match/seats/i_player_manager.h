#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/game_data.h"
#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// The seats of one match, as the match engine drives them.
class IPlayerManager {
public:
    virtual ~IPlayerManager() = default;

    // In turn order. The entry of a player who left is empty until the list drops it.
    virtual std::vector<Ref<BasePlayer>>& GetPlayerList() = 0;
    // Colour ids in finishing order.
    virtual std::vector<std::string>& GetWinningRank() = 0;
    virtual const std::vector<UserData>& GetUserDatas() const = 0;
    virtual const SpriteSO& GetSpriteSO() const = 0;
    // None before the first turn.
    virtual IPlayer* GetActivePlayer() const = 0;
    virtual void SetActivePlayer(IPlayer* player) = 0;

    // Sets up an online match.
    virtual void Init(PlayMode playMode) = 0;
    // Sets up a pass-and-play match.
    virtual void Init(const std::vector<std::string>& playerids,
                      const std::vector<std::string>& userNames) = 0;

    virtual bool IsLastPlayerRemaining() const = 0;
    // Also moves the winning pair to the front of the ranking.
    virtual bool IsAnyTeamWinGame() = 0;
    virtual std::optional<std::string> GetPlayerNameById(const std::string& colorId) const = 0;
    virtual BasePlayer* GetPlayerById(const std::string& colorId) const = 0;
    // -1 while the colour is unranked.
    virtual int GetPlayerRank(const std::string& colorId) const = 0;
    // The colour of the player who holds the device.
    virtual std::optional<ComponentId> GetLocalPlayerId() const = 0;

    // usedRoll is a roll still in the roll list that the move under way has used, or kNoRoll.
    virtual void SaveGamePlayData(int usedRoll) = 0;
    virtual void SaveCurrentRolls(int usedRoll) = 0;
    virtual std::optional<std::vector<int>> GetCurrentRolls() const = 0;

    virtual void AddPlayer(BasePlayer& player) = 0;
    virtual void OnPlayerLeft() = 0;
    virtual void AddLosingPlayerInWinningRank() = 0;
    virtual void OnQuitGame() = 0;
};

}  // namespace Zuvo::Dadova
