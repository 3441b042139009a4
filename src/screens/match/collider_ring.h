#pragma once

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// The wide tap area of a movable pawn.
class ColliderRing : public CustomBehaviour {
public:
    void SetPawn(IPawn& pawn);
    void SetTappable(bool isTappable);
    // Nudges the ring away from those of movable pawns close by.
    void SetRing();
    void OnMouseUp();

private:
    Ref<IPawn> _activePawn;
};

}  // namespace Zuvo::Dadova
