/*
 * Tumbles two dice in a task and reports once they lie on the requested faces. A roll has two
 * phases, a full spin and then a settling turn to the final angles, and both go through Pose,
 * which applies the rotation and scale curves. _isRolling follows the task: it is set at the start
 * and cleared on completion, on a stop and on disabling. A disconnect stops the roll while the
 * panel is enabled.
 */
#include "screens/match/dice_roll_animation.h"

#include "core/event_manager.h"
#include "core/utility.h"
#include "engine/animation/tween.h"
#include "engine/draw/cube.h"
#include "inventory/collection/catalogues.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kScalePulse = 0.1f;

}  // namespace

void DiceRollAnimation::OnEnable() {
    EventManager::onDisconnect->Subscribe(Bind(*this, &DiceRollAnimation::StopRolling));
}

void DiceRollAnimation::OnDisable() {
    // This relies on a second Bind of the same object and method matching the one subscribed in
    // OnEnable.
    EventManager::onDisconnect->Unsubscribe(Bind(*this, &DiceRollAnimation::StopRolling));
    _isRolling = false;
}

// Faces run from 1 to kDieFaces; at() throws for others. A roll still under way is dropped first,
// so two tasks never pose the same dice, and ShowDices brings back a die hidden by HideOneDice.
void DiceRollAnimation::StartDiceRollAnimation(int diceCount1, int diceCount2, Action action) {
    StopRolling();
    ShowDices();
    _isRolling = true;
    StartTask(
        Tumble(rollingPositions.at(diceCount1 - 1), rollingPositions.at(diceCount2 - 1), std::move(action)));
}

void DiceRollAnimation::StopRolling() {
    StopAllTasks();
    _isRolling = false;
}

// With an inSpeed of 2 the spin takes half a second. It ends at -180 on all three axes, which is
// the same orientation as 360 on all three, so the settling starts without a visible jump if the
// rotation curve ends at 1.
Task DiceRollAnimation::Tumble(Vec3 end1, Vec3 end2, Action action) {
    for (Tween spin(1 / inSpeed); spin.Next(); co_await NextFrame()) {
        Pose(*dice1, Vec3(180), Vec3(-180), spin.GetProgress());
        Pose(*dice2, Vec3(180), Vec3(-180), spin.GetProgress());
    }
    for (Tween settle(1 / outSpeed); settle.Next(); co_await NextFrame()) {
        Pose(*dice1, Vec3(360), end1, settle.GetProgress());
        Pose(*dice2, Vec3(360), end2, settle.GetProgress());
    }
    // Cleared before the action runs, so that code called from it already sees IsRolling() as
    // false.
    _isRolling = false;
    if (action)
        action();
}

void DiceRollAnimation::Pose(Node& die, Vec3 from, Vec3 to, float t) const {
    die.SetEulerAngles(Lerp(from, to, rotationCurve.Evaluate(t)));
    // The scale goes from 0.9 where the curve is 0 to 1 where it is 1, once in each phase.
    die.SetScale(Lerp(1 - kScalePulse, 1.0f, scaleCurve.Evaluate(t)));
}

// Resets the scale too, since a stopped roll can leave the dice smaller. It does not stop a
// running roll, which would pose the dice again on the next frame.
void DiceRollAnimation::SetDice(int diceCount1, int diceCount2) {
    dice1->SetEulerAngles(rollingPositions.at(diceCount1 - 1)).SetScale(1);
    dice2->SetEulerAngles(rollingPositions.at(diceCount2 - 1)).SetScale(1);
}

void DiceRollAnimation::ShowDices() {
    dice1->SetActive(true);
    dice2->SetActive(true);
    GetNode().SetActive(true);
}

void DiceRollAnimation::HideOneDice(int index) {
    (index == 0 ? dice1 : dice2)->SetActive(false);
}

void DiceRollAnimation::SetDiceTexture(const CollectionSystem::DiceData& diceData) {
    for (const Ref<Node>& die : {dice1, dice2}) {
        const Ref<Cube> cube = die->Get<Cube>();
        cube->SetTexture(diceData.diceTexture);
        cube->SetTint(Utility::GetColorBy(diceData.colorHexId));
    }
}

}  // namespace Zuvo::Dadova
