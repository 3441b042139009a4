/*
 * Builds the run of positions a roll would carry a pawn through, then judges that run.
 * GiveCanNotPerformeReason makes a fresh path before its three checks, since they read the stored
 * _currentMovementPath and would otherwise judge an earlier move.
 */
#include "match/pawns/movement_validator.h"

#include "core/constants.h"
#include "match/board/player_path.h"
#include "match/lookup.h"

namespace Zuvo::Dadova {

MovementValidator::MovementValidator(const ComponentId& colorId) : _playerPath(OfColor<PlayerPath>(colorId)) {
    _playerPath->SetData();
}

// Base and home are tested here as well, because GiveCanNotPerformeReason answers them with an
// empty text, which would otherwise read as permission.
bool MovementValidator::CanBePerformed(int amount, const BoardMovementVector& boardPosition) {
    return !boardPosition.IsHome() && !boardPosition.IsStart() &&
           GiveCanNotPerformeReason(amount, boardPosition).empty();
}

std::string MovementValidator::GiveCanNotPerformeReason(int amount,
                                                        const BoardMovementVector& boardPosition) {
    if (boardPosition.IsHome() || boardPosition.IsStart())
        return {};
    CreateCurrentMovementPath(amount, boardPosition);
    if (IsBlockadeOnPath())
        return Constants::BLOCKADEAHEAD;
    if (IsPawnCrossingHome(amount))
        return Constants::CROSSINGHOME;
    if (IsLandingOnEnemyOccupiedSafetySpace())
        return Constants::ENEMYEOCCUPIEDSAFETYSPACE;
    return {};
}

const std::vector<BoardMovementVector>& MovementValidator::CreateCurrentMovementPath(
    int amount, const BoardMovementVector& currentPosition) {
    _currentMovementPath.clear();
    const int from = currentPosition.GetCurrentIndex();
    // Stops at the end of the route, so too long a roll leaves a short path. Three steps from the
    // end, a roll of 5 yields 3 positions, and 3 < 5 is what IsPawnCrossingHome reports.
    for (int step = 1; step <= amount && from + step <= _playerPath->GetLength(); ++step)
        _currentMovementPath.push_back(_playerPath->GetPathVectorAt(from + step));
    return _currentMovementPath;
}

bool MovementValidator::IsBlockadeOnPath() const {
    return std::ranges::any_of(_currentMovementPath, &BoardMovementVector::IsBlockade);
}

bool MovementValidator::IsPawnCrossingHome(int amount) const {
    return std::ssize(_currentMovementPath) < amount;
}

bool MovementValidator::IsLandingOnEnemyOccupiedSafetySpace() const {
    return !_currentMovementPath.empty() && _currentMovementPath.back().IsLandingOnEnemyOccupiedSafetySpace();
}

}  // namespace Zuvo::Dadova
