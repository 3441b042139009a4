#pragma once

#include <functional>
#include <vector>

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// One way of choosing among the moves that the rules offer a bot.
class BaseBotMoveHandler : public CustomBehaviour {
public:
    virtual void Set(IPlayer& player, const std::vector<int>& rollAmounts);
    // Chooses the pawn and the amount; the amount stays 0 when this handler sees no move.
    virtual void GetAmountToMove() = 0;
    virtual bool CanApply();
    virtual void Apply();
    // Beyond the route this is the next free home slot.
    Cell* GetTargetCell(int index) const;

protected:
    using CellTest = std::function<bool(const Cell*)>;

    std::vector<IPawn*> GetMovablePawns() const;
    static std::vector<int> GetAscendingRolls(IPawn& pawn);
    // Chooses the first move that ends on a wanted cell, at once or by going on with the turn's other roll,
    // and gives that cell.
    Cell* ChooseMoveTowards(const std::vector<IPawn*>& pawns, const CellTest& isWanted);

    Ref<IPlayer> activePlayer;
    std::vector<int> totalRolls;
    Ref<IPawn> pawn;
    int amount = 0;
    Ref<PlayerPath> playerPath;

private:
    Cell* GetSecondStepCell(IPawn& candidate, int roll) const;
};

class BotMoveOutHandler : public BaseBotMoveHandler {
public:
    void GetAmountToMove() override;
    void Apply() override;
};

class BotRandomHandler : public BaseBotMoveHandler {
public:
    void GetAmountToMove() override;
};

// Captures, or sets a capture up, with a chance.
class BotKillHandler : public BaseBotMoveHandler {
public:
    float probabilityForCheckForKill = 0;

    void GetAmountToMove() override;
    bool CanApply() override;

private:
    bool IsPartnerOnTarget() const;

    Ref<Cell> _targetCell;
};

// Brings the most advanced exposed pawn to safety, or beside another of its colour.
class BotSafetyHandler : public BaseBotMoveHandler {
public:
    void GetAmountToMove() override;

private:
    bool IsSafe(const Cell* cell) const;
};

struct PawnRiskContainer {
    IPawn* pawn = nullptr;
    float initialRisk = 0;
    float futureRisk = 0;
    int amount = 0;  // the roll that gives futureRisk
};

// Moves the pawn that has most to lose, unless that would expose it further.
class BotRiskHandler : public BaseBotMoveHandler {
public:
    void GetAmountToMove() override;
    // The chance, summed over the other colours' pawns, that one roll reaches the cell.
    float GetRisk(const Cell* cell) const;

private:
    PawnRiskContainer Weigh(IPawn& candidate) const;
};

}  // namespace Zuvo::Dadova
