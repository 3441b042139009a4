#pragma once

#include "match/match_fwd.h"
#include "match/pawns/pawn_look.h"

namespace Zuvo::Dadova {

// The wide tap area of a movable pawn.
class ColliderRing : public CustomBehaviour, public IPawnTapArea {
public:
    void SetPawn(IPawn& pawn) override;
    void SetTappable(bool isTappable) override;
    void SetRing() override;
    void OnMouseUp();

private:
    Ref<IPawn> _activePawn;
};

}  // namespace Zuvo::Dadova
