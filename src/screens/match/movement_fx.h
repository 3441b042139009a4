#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "match/board/board_movement_vector.h"
#include "match/pawns/pawn_motion.h"

namespace Zuvo::Dadova {

// Carries pawns across the board: one hopping move at a time, whose arrival the match waits for, and beside
// it the way back of captured pawns.
class MovementFX : public CustomBehaviour, public IPawnMotion {
public:
    // Seconds for each cell.
    float jumpMovementFxSpeed = 0.25f;
    float smoothMovementFxSpeed = 0.05f;
    Ref<Node> killEffect;

    void MoveOnPath(IPawn& pawn, Path targetPos, Arrival onMovementComplete, int amount,
                    bool isMoveOut) override;
    void KillPawnEffect(IPawn& pawn, Path way, Action onMovementComplete) override;
    void StopAllMovement() override;
    bool IsMoving() const override { return _movement.has_value(); }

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
