#pragma once

#include <vector>

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

class IPawn {
public:
    virtual ~IPawn() = default;

    virtual CustomBehaviour& GetCustomBehaviour() = 0;
    virtual PawnMovementHandler& GetPawnMovementHandler() const = 0;
    virtual IPawnLook& GetPawnUI() const = 0;
    virtual const ComponentId& GetColorId() const = 0;
    // Moves the pawn's tap area clear of those of the movable pawns close by, once the rules have offered it.
    virtual void PlaceTapArea() = 0;
    virtual void MakeReadyForTap(const std::vector<int>& rolls) = 0;
    virtual void MakeReadyForTapOnStartPos() = 0;
    virtual void DeSelectPawn() = 0;
    virtual void PlayBlockedPS() = 0;

    virtual Pawn& AsPawn() = 0;
};

}  // namespace Zuvo::Dadova
