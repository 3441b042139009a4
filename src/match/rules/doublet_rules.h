#pragma once

#include "match/rules/rule.h"

namespace Zuvo::Dadova {

// A doublet earns another roll. The rule manager runs it ahead of the ordered rules.
class DoubletRule : public Rule {
public:
    bool CanApply() override { return IsDoublet(); }
    void Apply() override;
    bool IsDoublet() const;
};

// Too many doublets in a row send a pawn back and end the turn.
class DoubletPenaltyRule : public Rule {
public:
    int noOfDoubletsForPenalty = 3;

    bool CanApply() override;
    void Apply() override;
    IPawn* GetPawn() const;
    IPawn* GetNearestPawnToHome() const;
    void DisplayToastMsg() const;
};

// After a doublet only the pawns that stand in blockades are offered, and the pawn left behind sits out
// the second die.
class BlockadeBreakRule : public Rule {
public:
    Ref<DoubletRule> doubletRule;

    void Set(IPlayer& player, const std::vector<int>& rollAmounts) override;
    bool CanApply() override;
    void Apply() override { BreakBlockade(); }

    void BreakBlockade();
    void ProvideBlockadeBreakChoice();
    void BreakBlockadeAutomatic();
    // The pawns left behind by a broken blockade sit out the rest of the roll; this rule alone keeps them.
    bool IsSittingOut(const IPawn& pawn) const;
    // A resumed match's pawn that was sitting out when it was saved.
    void SitOut(IPawn& pawn);
    // The pawn has moved: it is free again, and so is a pawn whose own blockade still stands.
    void OnMovementApplied(IPawn& pawn);
    // The seat's roll is over.
    void FreeAll() { _sittingOut.clear(); }
    void CheckForRemainingBlockade();
    std::vector<Ref<IPawn>> GetMovablePawnsFromBlockades() const;
    std::vector<Ref<IPawn>> GetPawnsFromBreakableBlockades() const;
    IPawn* GetPawnFromSameBlockade(IPawn& pawn) const;
    bool IsPawnFromBlockade(IPawn& pawn) const;
    bool CanMove(IPawn& pawn) const;
    void DisplayToastMsg() const;

private:
    void OfferBlockadePawns();
    void Free(const IPawn& pawn);

    std::vector<Ref<IPawn>> _pawnsFromBlockades;
    std::vector<Ref<IPawn>> _sittingOut;
};

}  // namespace Zuvo::Dadova
