#pragma once

#include "match/rules/rule.h"
#include "match/rules/rule_book.h"

namespace Zuvo::Dadova {

// While a pawn can leave its base, the pawns in the base are the only ones offered.
class BaseMoveOutRule : public Rule {
public:
    void Apply() override;
    bool CanMovePawnOut() const;
    IPawn* GetPawnFromStartPoint() const;
    bool IsInitialCellBlockade() const;
    void SetPawnForMoveOutTap();
};

class MoveOutRule : public BaseMoveOutRule {
public:
    bool CanApply() override { return HasRoll(kMoveOutRoll) && CanMovePawnOut(); }
};

class MoveOutSumRule : public BaseMoveOutRule {
public:
    bool CanApply() override { return CanRollAmountsSumMovePawnOut() && CanMovePawnOut(); }
    bool CanRollAmountsSumMovePawnOut() const;
};

}  // namespace Zuvo::Dadova
