/*
 * Catches a tap and casts a ray from the pointer to find what lies beneath. The first object that
 * accepts the tap gets it; only then is the step's action called and the overlay reset. A tap that
 * nothing accepts leaves the step waiting.
 */
#include "screens/tutorials/touch_input_in_tutorial.h"

#include <algorithm>
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "match/dice/dice.h"
#include "match/pawns/movement_choice_panel_handler.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_movement_handler.h"
#include "screens/match/collider_ring.h"

using namespace Zuvo;
using namespace Zuvo::Dadova;

void TouchInputInTutorial::OnCreate() {
    GetNode().Get<Collider>()->onTap.Subscribe(Bind(*this, &TouchInputInTutorial::OnMouseUp));
}

void TouchInputInTutorial::OnMouseUp() {
    const auto hits = RaycastAll(Input::GetPointerPosition(), layerMask);
    // The search stops at the first success. If the ray meets a cell and then two pawns that can
    // move, the first pawn gets the tap and the second is never asked.
    if (std::ranges::none_of(hits, [this](const auto& hit) { return Forward(hit->GetNode()); }))
        return;
    // Must precede the reset, which clears tutorialViewData.
    if (tutorialViewData && tutorialViewData->OnPerformAction)
        tutorialViewData->OnPerformAction();
    if (resetView)
        resetView();
}

bool TouchInputInTutorial::Forward(const Node& hit) const {
    // The dice need the step's rolls, so without data they do not accept the tap.
    if (const auto dice = hit.Get<Dice>(); dice && tutorialViewData) {
        Log::Info("Ray Dice Roll");
        dice->Roll(tutorialViewData->rolls);
    } else if (const auto pawn = hit.Get<Pawn>()) {
        // The script must not run ahead of a pawn that is still on its way.
        if (!pawn->GetPawnMovementHandler().CanMove)
            return false;
        Log::Info("Ray pawn move");
        pawn->OnMouseUp();
    } else if (const auto ring = hit.Get<ColliderRing>()) {
        Log::Info("Ray pawn move");
        ring->OnMouseUp();
    } else if (const auto button = hit.Get<MoveAmount>()) {
        Log::Info("Ray pawn moveAmount");
        button->OnMouseUp();
    } else {
        return false;
    }
    return true;
}
