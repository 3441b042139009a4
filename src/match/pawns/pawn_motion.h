#pragma once

#include <functional>
#include <vector>

#include "match/board/board_movement_vector.h"
#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// Carries pawns across the board for the match: one hopping move at a time, whose arrival the match waits
// for, and beside it the way back of captured pawns. The screens' effects are the one.
class IPawnMotion {
public:
    using Path = std::vector<BoardMovementVector>;
    // `completed` is false when a newer move cut this one short.
    using Arrival = std::function<void(BoardMovementVector last, int amount, bool isMoveOut, bool completed)>;

    virtual void MoveOnPath(IPawn& pawn, Path targetPos, Arrival onMovementComplete, int amount,
                            bool isMoveOut) = 0;
    virtual void KillPawnEffect(IPawn& pawn, Path way, Action onMovementComplete) = 0;
    // Nothing that was stopped is ever reported.
    virtual void StopAllMovement() = 0;
    virtual bool IsMoving() const = 0;

protected:
    ~IPawnMotion() = default;
};

// The panel that offers a pawn's moves, one button a roll.
class IMoveChoices {
public:
    virtual void SetView(IPawn& pawn, const std::vector<int>& rollAmounts) = 0;
    virtual void ShowView() = 0;
    virtual void HideView() = 0;

protected:
    ~IMoveChoices() = default;
};

}  // namespace Zuvo::Dadova
