#pragma once

#include "match/seats/i_player.h"

namespace Zuvo::Dadova {

// What every kind of seat shares.
class BasePlayer : public CustomBehaviour, public IPlayer {
public:
    // The four pawns of the seat's own colour, wired by its template.
    void SetOwnPawns(const PawnArray& pawns) { _pawns = _ownPawns = pawns; }
    const PawnArray& GetOwnPawns() const { return _ownPawns; }

    bool GetCanControllByBot() const final { return canControllByBot; }
    void SetCanControllByBot(bool value) final { canControllByBot = value; }
    bool GetDeactiveBot() const final { return deactiveBot; }
    void SetDeactiveBot(bool value) final { deactiveBot = value; }
    bool GetDoRollAgain() const final { return doRollAgain; }
    void SetDoRollAgain(bool value) final { doRollAgain = value; }
    const PawnArray& GetMyPawns() const final { return _pawns; }
    IPawn* GetRecentlyMovedPawn() const final;
    void SetRecentlyMovedPawn(IPawn* pawn) final;
    const ComponentId& GetColorId() const final { return id; }
    CustomBehaviour& GetCustomBehaviour() final { return *this; }
    ISeatPanel* GetPlayerUI() const final;
    int GetTurnCount() const final { return _turnCount; }
    // The name that its panel shows.
    const std::string& GetName() const { return _name; }
    void SetTurnCount(int value) final { _turnCount = value; }
    std::optional<SeatNetworkView> GetNetworkView() const override { return std::nullopt; }

    void Init(int, const std::string&, const SpriteSO&, int, const UserData*) override {}
    void OnMyTurn() override;
    void FinishTurn() override {}
    void DeselectAllPawns() override;
    void DeSelectPawns() override { DeselectAllPawns(); }
    bool IsAlreadyWon() const override;
    bool CanShowUndoTimer() const override { return false; }

    void Roll(const std::vector<int>&) override {}
    void Move(IPawn&, int) override {}
    void MoveOut(IPawn& pawn) override;
    void MoveWhenOnlyOnePawnCanMove(IPawn& pawn, int rollAmount) override;
    void OnUndoUsed() override {}
    void OnPawnTapped(IPawn&) override {}
    void OnEmoteTapped(const ComponentId&) override {}
    void OnChatTapped(const std::string&) override {}
    void MakePawnReadyForTap(IPawn&, const std::vector<int>&) override {}
    void MakePawnReadyForTapForStartPos(IPawn&) override {}
    void ResetRecentBlockadeStatus() final;

    void StartTurnTimer() override {}
    void EndTurnTimer() override {}
    void PauseTurnTimer() override {}
    void ResumeTurnTimer() override {}
    void OnBotDisable() override {}
    void OnBotEnable() override {}

    virtual void PawnInAnimation();
    virtual void PawnOutAnimation();

    bool IsMyTurnOver();
    // Ranks the finished seat. In a team match it goes on with its team-mate's pawns; otherwise it gets its
    // crown and, if it is the local player's, its winnings.
    void HandlePlayerWin();
    // Stops whatever the seat and its panel are waiting for, and takes back its offers.
    virtual void Halt();

protected:
    // The whole of Init: panel, bot flags of a resumed online match, pawns, and their places on the board.
    void SetUpSeat(int uiIndex, const std::string& userName, const SpriteSO& spriteSO, int index,
                   const UserData* userData);
    // Tells the person at this device that it is their roll.
    void InviteToRoll();
    // The whole of FinishTurn.
    void ConcludeTurn();

    bool deactiveBot = false;
    bool canControllByBot = false;
    bool doRollAgain = false;

private:
    void RestoreFlags(const GamePlayData& saved, int index, bool isOnline);
    Task FlyPawns();

    PawnArray _ownPawns;
    PawnArray _pawns;
    Ref<IPawn> _recentlyMovedPawn;
    Ref<ISeatPanel> _playerUI;
    std::string _name;
    int _turnCount = 0;
};

}  // namespace Zuvo::Dadova
