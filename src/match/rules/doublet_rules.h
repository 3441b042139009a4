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
    // A pawn whose own blockade still stands after a move may use the next roll.
    void CheckForRemainingBlockade();
    std::vector<Ref<IPawn>> GetMovablePawnsFromBlockades() const;
    std::vector<Ref<IPawn>> GetPawnsFromBreakableBlockades() const;
    IPawn* GetPawnFromSameBlockade(IPawn& pawn) const;
    bool IsPawnFromBlockade(IPawn& pawn) const;
    bool CanMove(IPawn& pawn) const;
    void DisplayToastMsg() const;

private:
    void OfferBlockadePawns();

    std::vector<Ref<IPawn>> _pawnsFromBlockades;
};

}  // namespace Zuvo::Dadova
