#pragma once

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// Decides whether an arriving pawn captures, sends the loser back and pays the bonus.
class KillHandler : public CustomBehaviour {
public:
    void CheckForKill(IPawn& pawn);
    // The pawn of another colour that this one's arrival puts at stake, if any.
    IPawn* FindOpponent(IPawn& pawn) const;
    void KillPawn(IPawn& pawn, IPawn& otherPlayersPawn);
    bool IsActivePlayerTeamMate(const ComponentId& pawnId) const;
    bool IsPawnInSafeArea(const ComponentId& colorId, const Cell* cell) const;

private:
    Task WaitAndShowPawn(Ref<IPawn> pawn);
    void RewardLocalPlayer(IPawn& pawn);
    void DisplayToastMsg(IPawn& pawn, IPawn& otherPlayersPawn);
};

}  // namespace Zuvo::Dadova
