#pragma once

#include "match/seats/i_player.h"
#include "match/seats/i_player_manager.h"
#include "match/seats/user_data.h"

namespace Zuvo::Dadova {

// What every kind of seat list shares.
class BasePlayerManager : public CustomBehaviour, public IPlayerManager {
public:
    BasePlayerManager();

    // The four colours in board order.
    const std::vector<ComponentId> playerIdList;

    std::vector<Ref<BasePlayer>>& GetPlayerList() final { return playerList; }
    // The seats that are still there, in turn order.
    std::vector<BasePlayer*> GetSeats() const;
    std::vector<std::string>& GetWinningRank() final { return winningRank; }
    const std::vector<UserData>& GetUserDatas() const final { return userDataList; }
    void SetUserDatas(std::vector<UserData> records) { userDataList = std::move(records); }
    const SpriteSO& GetSpriteSO() const final;
    IPlayer* GetActivePlayer() const final;
    void SetActivePlayer(IPlayer* player) final;

    void Init(PlayMode playMode) override;
    void Init(const std::vector<std::string>& playerids, const std::vector<std::string>& userNames) override;

    bool IsLastPlayerRemaining() const override;
    bool IsAnyTeamWinGame() final;
    std::optional<std::string> GetPlayerNameById(const std::string& colorId) const override;
    BasePlayer* GetPlayerById(const std::string& colorId) const override;
    int GetPlayerRank(const std::string& colorId) const override;
    std::optional<ComponentId> GetLocalPlayerId() const override { return std::nullopt; }
    // The seat of the one person at this device, whom the match's messages call "you"; none when the
    // device passes from hand to hand.
    virtual std::optional<ComponentId> GetOwnSeatId() const { return GetLocalPlayerId(); }
    virtual bool IsLocalPlayer(const IPlayer&) const { return false; }
    virtual bool IsLocalPlayer(const std::string&) const { return false; }
    const ComponentId& GetTeammatePlayerId(const ComponentId& playerId) const;
    // A pawn's number in saved matches: its colour's index times four, plus its place among that colour's
    // pawns. -1 stands for none.
    IPawn* FindPawn(int number) const;
    int GetPawnNumber(const IPawn* pawn) const;

    void SaveGamePlayData(int) override {}
    void SaveCurrentRolls(int usedRoll) override;
    std::optional<std::vector<int>> GetCurrentRolls() const override;
    // In the room: the record of the online match that this device goes back to, from where its kind keeps
    // it; none when it cannot be read there.
    virtual std::optional<GamePlayData> LoadOnlineRecord();
    // The local player's prize for the place, from the table's prize of every place.
    virtual int SharePrize(int rank, const std::vector<int>& prizes) const {
        return rank >= 0 && rank < std::ssize(prizes) ? prizes[rank] : 0;
    }
    // Forgets the saved match once its result has been shown.
    virtual void ResetGamePlayData() {}

    void AddPlayer(BasePlayer&) override {}
    void OnPlayerLeft() override {}
    void AddLosingPlayerInWinningRank() override {}
    void OnQuitGame() override {}

    // True from the first turn until Halt. Outside that time nothing is saved and no turn goes on, so a
    // board that is half set up, or has been left, never reaches the store.
    bool IsMatchRunning() const { return _isMatchRunning; }
    void OnMatchStarted() { _isMatchRunning = true; }
    // Freezes the match: every animation, countdown and bot stops without reporting.
    void Halt();

    // The record of the match as it stands, as every kind of match saves it, or none while it is not running.
    // Its rolls leave out usedRoll or, given kNoRoll, the roll of the move under way.
    std::optional<GamePlayData> BuildGamePlayData(int usedRoll) const;

protected:
    // The same, with the fields that only online matches keep.
    std::optional<GamePlayData> BuildOnlineGamePlayData(int usedRoll) const;
    void RankUnfinishedSeats();

    std::vector<std::string> winningRank;
    std::vector<Ref<BasePlayer>> playerList;
    std::vector<UserData> userDataList;

private:
    Ref<IPlayer> _activePlayer;
    bool _isMatchRunning = false;
};

}  // namespace Zuvo::Dadova
