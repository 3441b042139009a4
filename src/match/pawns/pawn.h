#pragma once

#include "engine/math/curve.h"
#include "engine/math/vec.h"
#include "match/pawns/i_pawn.h"

namespace Zuvo::Dadova {

// Ties a pawn's movement, looks and tap areas together.
class Pawn : public CustomBehaviour, public IPawn {
public:
    Curve animationCurve = Ease::InOut;
    bool isHomeBonusAdded = false;
    Ref<IPawnLook> pawnUi;
    Ref<PawnMovementHandler> pawnMovementHandler;
    Ref<Collider> tapArea;
    Ref<IPawnTapArea> colliderRing;
    Ref<Particles> blockedPS;

    void Init(const ComponentId& colorId, const PawnSpriteData& pawnSpriteData);
    // A tap: moves the pawn if it is offered, or else tells its player why it cannot move.
    void OnMouseUp();

    CustomBehaviour& GetCustomBehaviour() override { return *this; }
    PawnMovementHandler& GetPawnMovementHandler() const override { return *pawnMovementHandler; }
    IPawnLook& GetPawnUI() const override { return *pawnUi; }
    const ComponentId& GetColorId() const override { return id; }
    void PlaceTapArea() override;
    void MakeReadyForTap(const std::vector<int>& rolls) override;
    void MakeReadyForTapOnStartPos() override;
    void DeSelectPawn() override;
    void PlayBlockedPS() override;
    Pawn& AsPawn() override { return *this; }

    // Seat by seat, in pawn order.
    static std::vector<IPawn*> GetAllPawns();
    // A team-mate's pawns are among them.
    static std::vector<IPawn*> GetOtherPlayersPawns(const ComponentId& colorId);
    // The other three of its colour.
    static std::vector<IPawn*> GetOtherPawns(const IPawn& pawn);

    // Each plans a flight, in from the side or off the board, that the matching animation then makes.
    void PawnInAnimationData();
    void PawnOutAnimationData();
    void PawnInAnimation() { Fly(); }
    void PawnOutAnimation() { Fly(); }
    void Fly();

private:
    Task FlyToTarget();

    // From the board's centre.
    Vec2 _targetPos{};
    Vec2 _midPos{};
    TaskHandle _flight;
};

}  // namespace Zuvo::Dadova
