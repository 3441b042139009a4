#pragma once

#include <array>

#include "engine/math/curve.h"
#include "engine/math/vec.h"
#include "match/match_fwd.h"

namespace Zuvo::CollectionSystem {
struct DiceData;
}

namespace Zuvo::Dadova {

// A panel's two tumbling dice.
class DiceRollAnimation : public Component {
public:
    // Each carries a cube.
    Ref<Node> dice1;
    Ref<Node> dice2;
    // Entry v - 1 is the turn at which a die shows v.
    std::array<Vec3, kDieFaces> rollingPositions{};
    // The share of the spin, and of the settling, that passes in a second.
    float inSpeed = 1;
    float outSpeed = 1;
    Curve rotationCurve;
    Curve scaleCurve;

    void StartDiceRollAnimation(int diceCount1, int diceCount2, Action action);
    bool IsRolling() const { return _isRolling; }
    // The roll's completion is never called.
    void StopRolling();
    // Shows the faces without a roll.
    void SetDice(int diceCount1, int diceCount2);
    void ShowDices();
    void HideOneDice(int index);
    void SetDiceTexture(const CollectionSystem::DiceData& diceData);

    void OnEnable() override;
    void OnDisable() override;

private:
    Task Tumble(Vec3 end1, Vec3 end2, Action action);
    void Pose(Node& die, Vec3 from, Vec3 to, float t) const;

    bool _isRolling = false;
};

}  // namespace Zuvo::Dadova
