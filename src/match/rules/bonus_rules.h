#pragma once

#include "match/rules/rule.h"

namespace Zuvo::Dadova {

// A pending bonus is offered alone until it is spent; one that no pawn can use is dropped.
class BonusRule : public SetMovementRule {
public:
    explicit BonusRule(int amount) : _bonus{amount} {}

    bool CanApply() override { return HasRoll(_bonus.front()) && CanMove(); }
    virtual bool CanMove();

protected:
    void AddBonus();
    void OfferBonus();

private:
    const std::vector<int> _bonus;
};

class HomeBonusRule : public BonusRule {
public:
    HomeBonusRule();

    void AddHomeBonus() { AddBonus(); }
    bool CanMove() override;
    void Apply() override;
    void SetHomeBonus() { OfferBonus(); }
    bool AllPawnReachedHome() const;
    void DisplaytoastMsg(bool canMove) const;
};

class KillBonusRule : public BonusRule {
public:
    KillBonusRule();

    void AddKillBonus() { AddBonus(); }
    void Apply() override;
    void SetKillBonus() { OfferBonus(); }
};

}  // namespace Zuvo::Dadova
