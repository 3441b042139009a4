/*
 * Shows what the current step asks for and carries the player's answer back to it. SetView keeps a
 * pointer to the step's data, switches on the catchers and popups that its flags name, and may
 * start a timer. A catcher's tap, the next button or that timer then calls the step's action, and
 * ResetView puts the catchers away. The background fades separately, so it can stay dark from one
 * step to the next.
 */
#include "screens/tutorials/game_play_tutorial_view.h"

#include "core/lookup.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "match/board/cell.h"
#include "match/pawns/pawn.h"
#include "match/pawns/pawn_movement_handler.h"
#include "screens/match/pawn_ui.h"
#include "screens/tutorials/game_play_tutorial.h"
#include "screens/tutorials/tutorial_manager.h"

namespace Zuvo::Dadova {
namespace {

constexpr float kFadeTime = 0.5f;

// Returns the activated node, so that the caller can go on to place and scale it.
template <class Target>
Node& Activate(Target& target, GamePlayTutorialData* data) {
    target.tutorialViewData = data;
    return target.GetNode().SetActive(true);
}

}  // namespace

void GamePlayTutorialView::ShowView() {
    GetNode().SetActive(true);
    // Each catcher resets the whole overlay, so a tap on one also puts the others away.
    for (const auto& catcher : {diceRoll, pawnTapped, movementChoise, firstPawnTappedWithoutHand,
                                secondPawnTappedWithoutHand, homeHighLighter})
        catcher->resetView = Bind(*this, &GamePlayTutorialView::ResetView);
}

void GamePlayTutorialView::ShowInfoView(const GamePlayTutorialData& data) {
    if (data.tutorialInfoView)
        data.tutorialInfoView->ShowView();
}

void GamePlayTutorialView::SetView(GamePlayTutorialData& data) {
    Log::Info("GamePlayTutoSetView");
    // Only the address is kept, so the data must outlive its use here. ResetView does not clear
    // it.
    tutorialData = &data;
    ShowCatchers();
    if (data.ToutorialStartPopup)
        Activate(*toutorialStartPopup, &data);
    if (data.ToutorialCompletePopup)
        Activate(*toutorialCompletePopup, &data);
    if (data.canShowDarkBG)
        SetBGDark();
    if (data.onShown)
        data.onShown();
    // Stopped even when this step has no timer of its own, since one left from an earlier step
    // would end this one too soon.
    StopTask(_autoEnd);
    if (data.waitTimeForAutoEndStep != GamePlayTutorialData::kNoAutoEnd)
        _autoEnd = StartTask(WaitAndEndStep(data.waitTimeForAutoEndStep));
}

void GamePlayTutorialView::ShowCatchers() {
    if (tutorialData->rollDiceStep)
        Activate(*diceRoll, tutorialData).SetWorldPosition(diceTransform->GetWorldPosition());
    if (tutorialData->movePawnStep) {
        // With null data the catcher still passes the tap to the pawn but does not end the step
        // itself.
        Activate(*pawnTapped, tutorialData->OnMoveStepOver ? tutorialData : nullptr)
            .SetWorldPosition(tutorialData->cellTransform->GetWorldPosition())
            .SetScale(tutorialData->size);
        TurnHandFromTheEdge();
        RingOnlyThePointedPawn();
    }
    if (tutorialData->canHighLightHome)
        Activate(*homeHighLighter, tutorialData);
}

void GamePlayTutorialView::TurnHandFromTheEdge() const {
    // The hand reaches about this far right of the point it points at.
    constexpr float kHandReach = 110;
    // The distance from the catcher to the right edge, taking the overlay's position as its
    // centre. With a width of 1080 and a catcher 460 right of the centre, 540 - 460 leaves 80,
    // which is less than 110, so the hand is mirrored.
    const float room = GetNode().GetSize().x / 2 -
                       (pawnTapped->GetNode().GetWorldPosition().x - GetNode().GetWorldPosition().x);
    pawnHand->SetScale({room < kHandReach ? -1.f : 1.f, 1});
}

void GamePlayTutorialView::RingOnlyThePointedPawn() const {
    for (IPawn* pawn : Pawn::GetAllPawns()) {
        const Cell* cell = CellOf(*pawn);
        // Compares nodes by address. A pawn that stands on no cell loses its ring, while pawns
        // sharing the pointed cell all keep theirs.
        if (!cell || &cell->GetNode() != tutorialData->cellTransform.Get())
            pawn->GetPawnUI().ToggleHighlight(false);
    }
}

Task GamePlayTutorialView::WaitAndEndStep(float seconds) {
    co_await RealSeconds(seconds);
    PerformAction();
    ResetView();
}

void GamePlayTutorialView::PerformAction() const {
    if (tutorialData && tutorialData->OnPerformAction)
        tutorialData->OnPerformAction();
}

void GamePlayTutorialView::ResetView() {
    // A step with canHideDarkBG off leaves the dark in place for the step after it.
    if (tutorialData && tutorialData->canHideDarkBG)
        SetBGTransparent();
    for (const auto& catcher : {homeHighLighter, diceRoll, pawnTapped, movementChoise,
                                firstPawnTappedWithoutHand, secondPawnTappedWithoutHand}) {
        catcher->tutorialViewData = nullptr;
        catcher->GetNode().SetActive(false);
    }
    highlightCell->SetActive(false);
}

void GamePlayTutorialView::CloseAllInfoView() {
    for (const Ref<BaseView>& view : tutorialViewList)
        view->HideView();
}

void GamePlayTutorialView::HideActiveView() {
    if (tutorialData && tutorialData->tutorialInfoView)
        tutorialData->tutorialInfoView->HideView();
}

void GamePlayTutorialView::SetBGDark() {
    // Half dark already counts as dark, so a following dark step does not start the fade over from
    // the clear end.
    if (blackBgGO->GetColor().a >= 0.5f || !GetNode().IsActiveInHierarchy())
        return;
    StopTask(_fade);
    _fade = StartTask(FadeBackground(true));
}

void GamePlayTutorialView::SetBGTransparent() {
    if (blackBgGO->GetColor().a <= 0 || !GetNode().IsActiveInHierarchy())
        return;
    StopTask(_fade);
    _fade = StartTask(FadeBackground(false));
}

Task GamePlayTutorialView::FadeBackground(bool toDark) {
    // Both directions read the same gradient, whose far end is the dark one. A quarter of the way
    // through, darkening reads it at 0.25 and clearing at 0.75.
    for (Tween tween(kFadeTime); tween.Next(); co_await NextFrame())
        blackBgGO->SetColor(colorGradient.Evaluate(toDark ? tween.GetProgress() : 1 - tween.GetProgress()));
}

void GamePlayTutorialView::OnNextButtonClick() {
    // The action can still be reached after the reset, because tutorialData stays set.
    ResetView();
    PerformAction();
}

void GamePlayTutorialView::OnSkipButtonClick() {
    InScene<GamePlayTutorial>().OnSkipTutorial();
}

void GamePlayTutorialView::OnRePlayGamePlayTutotialButtonClick() {
    // False makes the tutorial begin at step 0 rather than at the last checkpoint.
    InHome<TutorialManager>().StartGamePlayTutorial(false);
}

}  // namespace Zuvo::Dadova
