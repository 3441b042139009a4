#pragma once

#include <string>
#include <vector>

#include "match/board/board_movement_vector.h"

namespace Zuvo::Dadova {

// Decides whether a pawn of one colour may move by a roll, and if not, why.
class MovementValidator {
public:
    explicit MovementValidator(const ComponentId& colorId);

    bool CanBePerformed(int amount, const BoardMovementVector& boardPosition);
    // A localisation term, or an empty text.
    std::string GiveCanNotPerformeReason(int amount, const BoardMovementVector& boardPosition);
    // The positions passed through, ending at the destination or, for too long a move, at home.
    const std::vector<BoardMovementVector>& CreateCurrentMovementPath(
        int amount, const BoardMovementVector& currentPosition);

    // These judge the path made last.
    bool IsBlockadeOnPath() const;
    bool IsPawnCrossingHome(int amount) const;
    bool IsLandingOnEnemyOccupiedSafetySpace() const;

private:
    std::vector<BoardMovementVector> _currentMovementPath;
    Ref<PlayerPath> _playerPath;
};

}  // namespace Zuvo::Dadova
