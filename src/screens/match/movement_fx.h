#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "match/board/board_movement_vector.h"

namespace Zuvo::Dadova {

// Carries pawns across the board: one hopping move at a time, whose arrival the match waits for, and beside
// it the way back of captured pawns.
class MovementFX : public CustomBehaviour {
public:
    using Path = std::vector<BoardMovementVector>;
    // `completed` is false when a newer move cut this one short.
    using Arrival = std::function<void(BoardMovementVector last, int amount, bool isMoveOut, bool completed)>;

    // Seconds for each cell.
    float jumpMovementFxSpeed = 0.25f;
    float smoothMovementFxSpeed = 0.05f;
    Ref<Node> killEffect;

    void MoveOnPath(IPawn& pawn, Path targetPos, Arrival onMovementComplete, int amount, bool isMoveOut);
    void KillPawnEffect(IPawn& pawn, Path way, Action onMovementComplete);
    // Nothing that was stopped is ever reported.
    void StopAllMovement();
    bool IsMoving() const { return _movement.has_value(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Movement {
        Ref<IPawn> pawn;
        Path path;
        Arrival onComplete;
        int amount = 0;
        bool isMoveOut = false;
    };

    Task RunMovement();
    void Land(const Movement& movement);
    Task Hop(Ref<IPawn> pawn, Ref<Cell> cell);
    Task ShowKillEffect(Ref<IPawn> pawn);
    Task Return(Ref<IPawn> pawn, Path way, Action onComplete);

    std::optional<Movement> _movement;
    TaskHandle _movementCo;
    TaskHandle _killEffectCo;
    std::map<const IPawn*, TaskHandle> _returns;
};

}  // namespace Zuvo::Dadova
