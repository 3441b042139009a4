#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "match/match_fwd.h"
#include "match/pawns/i_pawn.h"
#include "match/seat_colors.h"

namespace Zuvo::Dadova {

using PawnArray = std::array<Ref<IPawn>, kPawnsPerSeat>;

// What the match needs of a seat's networked object.
struct SeatNetworkView {
    int viewId = 0;
    bool isMine = false;  // this device controls the seat
};

// One seat, as the match engine drives it.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    virtual bool GetCanControllByBot() const = 0;
    virtual void SetCanControllByBot(bool value) = 0;
    // The person has switched the bot off; it lets go at the seat's next turn.
    virtual bool GetDeactiveBot() const = 0;
    virtual void SetDeactiveBot(bool value) = 0;
    virtual bool GetDoRollAgain() const = 0;
    virtual void SetDoRollAgain(bool value) = 0;
    // The pawns that the seat plays: its team-mate's, once it has finished in a team match.
    virtual const PawnArray& GetMyPawns() const = 0;
    virtual IPawn* GetRecentlyMovedPawn() const = 0;
    virtual void SetRecentlyMovedPawn(IPawn* pawn) = 0;
    virtual const ComponentId& GetColorId() const = 0;
    virtual CustomBehaviour& GetCustomBehaviour() = 0;
    // None until Init.
    virtual ISeatPanel* GetPlayerUI() const = 0;
    virtual int GetTurnCount() const = 0;
    virtual void SetTurnCount(int value) = 0;
    // None for a seat that lives on this device only.
    virtual std::optional<SeatNetworkView> GetNetworkView() const = 0;

    // userData is the online seat record; pass-and-play has none.
    virtual void Init(int uiIndex, const std::string& userName, const SpriteSO& spriteSO, int index,
                      const UserData* userData) = 0;
    virtual void OnMyTurn() = 0;
    // No roll is left: ranks the seat if it has finished, then ends the turn or rolls again.
    virtual void FinishTurn() = 0;
    virtual void DeselectAllPawns() = 0;
    virtual void DeSelectPawns() = 0;
    virtual bool IsAlreadyWon() const = 0;
    virtual bool CanShowUndoTimer() const = 0;

    virtual void Roll(const std::vector<int>& rolls) = 0;
    virtual void Move(IPawn& pawn, int amount) = 0;
    virtual void MoveOut(IPawn& pawn) = 0;
    virtual void MoveWhenOnlyOnePawnCanMove(IPawn& pawn, int rollAmount) = 0;
    virtual void OnUndoUsed() = 0;
    virtual void OnPawnTapped(IPawn& pawn) = 0;
    virtual void OnEmoteTapped(const ComponentId& emoteId) = 0;
    virtual void OnChatTapped(const std::string& msg) = 0;
    virtual void MakePawnReadyForTap(IPawn& pawn, const std::vector<int>& applicableRolls) = 0;
    virtual void MakePawnReadyForTapForStartPos(IPawn& pawn) = 0;
    virtual void ResetRecentBlockadeStatus() = 0;

    virtual void StartTurnTimer() = 0;
    virtual void EndTurnTimer() = 0;
    virtual void PauseTurnTimer() = 0;
    virtual void ResumeTurnTimer() = 0;
    virtual void OnBotDisable() = 0;
    virtual void OnBotEnable() = 0;

    const ComponentId& GetPlayedColorId() const { return GetMyPawns().front()->GetColorId(); }
};

}  // namespace Zuvo::Dadova
