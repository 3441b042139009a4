#pragma once

#include <vector>

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// One rule of the pipeline. Applying it either offers the seat some pawns or ends its turn.
class Rule : public CustomBehaviour {
public:
    // The list is the roll state's own, so a roll spent there is spent for every rule.
    virtual void Set(IPlayer& player, const std::vector<int>& rollAmounts);
    virtual bool CanApply() = 0;
    virtual void Apply() = 0;

protected:
    static const std::vector<int> kNoRolls;

    bool HasRoll(int roll) const;
    bool IsUndoWindowOpen() const;

    Ref<IPlayer> activePlayer;
    const std::vector<int>* rolls = &kNoRolls;
};

// A rule that offers every pawn that can use one of its rolls.
class SetMovementRule : public Rule {
public:
    std::vector<IPawn*> GetPawnsWhichCanMove() const;
    void SetRings();
    // Finishes the turn, and answers true, when there is nothing left to choose.
    bool CheckForTurnOver();
    void MoveIfOnlyOnePlayerCanMove();

protected:
    void OfferPawns();
    void FinishOrHandOver();
};

class NormalMovementRule : public SetMovementRule {
public:
    bool CanApply() override { return !rolls->empty(); }
    void Apply() override;
    void SetMovement() { OfferPawns(); }
};

}  // namespace Zuvo::Dadova
