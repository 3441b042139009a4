/*
 * Lays a highlight over a real control and raises that control above the dark background. Showing
 * a step copies its data, undoes the previous step's highlight and applies the new flags. While a
 * highlight is up, it is moved onto the control every frame, and the overlay dismisses itself if
 * the control disappears.
 */
#include "screens/tutorials/home_tutorial_view.h"

#include "core/lookup.h"
#include "engine/ui/text.h"
#include "screens/tutorials/tutorial_manager.h"

namespace Zuvo::Dadova {

void HomeTutorialView::ShowView(const HomeTutorialViewData& data) {
    tutorialData = data;
    ResetView();
    SetView();
    ShowView();
}

void HomeTutorialView::ResetView() {
    for (const Ref<Node>& node :
         {blackBgGO, touchBlockerTransparent, chestHighLightGo, chestOpenButtonHighLightGo,
          chestSlotHighLightGo, twoAndFourButtonHighLightGO, playButtonHighLightGo, chestOpenHighLightGo})
        node->SetActive(false);
    _highlight = nullptr;
    // Emptied as it is read, so that repeated resets lower the control once. With a lift of 100,
    // an order of 5 becomes 105 and returns to 5; a second subtraction would leave -95.
    if (const Ref<Node> lifted = std::exchange(_lifted, nullptr))
        lifted->SetSortingOrder(lifted->GetSortingOrder() - controlLift);
}

void HomeTutorialView::SetView() {
    blackBgGO->SetActive(tutorialData.canShowBlackBG);
    touchBlockerTransparent->SetActive(tutorialData.canUseTouchBlockerTransparent);
    if (tutorialData.canHighLightPlayButton)
        Highlight(*playButtonHighLightGo);
    if (tutorialData.canHighLightTwoAndFourButton)
        Highlight(*twoAndFourButtonHighLightGO);
    if (tutorialData.canHighLightChestSlot)
        Highlight(*chestSlotHighLightGo);
    if (tutorialData.canHighLightChest)
        Highlight(*chestHighLightGo);
    if (tutorialData.canHighLightChestOpenButton) {
        chestOpenPriceText->SetText("0");
        Highlight(*chestOpenButtonHighLightGo);
    }
    if (tutorialData.canHighLighOpenChest)
        Highlight(*chestOpenHighLightGo);
}

void HomeTutorialView::Highlight(Node& highlight) {
    _highlight = highlight.SetActive(true);
    // Several flags may be set in one step. The control is lifted for the first highlight only,
    // and the last one is what follows it.
    if (!_lifted) {
        _lifted = tutorialData.highLightTransform;
        _lifted->SetSortingOrder(_lifted->GetSortingOrder() + controlLift);
    }
    FollowControl();
}

// The control may still be gliding or springing into place.
void HomeTutorialView::FollowControl() {
    const Rect rect = _lifted->GetWorldRect();
    const Vec2 size = _lifted->GetSize();
    _highlight->Size(size.x, size.y).SetWorldPosition(rect.GetCenter());
}

void HomeTutorialView::OnLateUpdate() {
    if (!_highlight)
        return;
    // A hidden or destroyed control could never be tapped, so the overlay closes instead of
    // blocking Home.
    _lifted && _lifted->IsActiveInHierarchy() ? FollowControl() : OnBack();
}

void HomeTutorialView::OnBtnClick() {
    Log::Info("OnBtnClick");
    // A copy, because the actions may show another step and overwrite tutorialData. The control's
    // own click runs first, then the step ends.
    const HomeTutorialViewData step = tutorialData;
    if (step.onClickEvent)
        step.onClickEvent();
    if (step.OnPerformAction)
        step.OnPerformAction();
}

void HomeTutorialView::OnBack() {
    BaseView::OnBack();
    // Moved out before the call, since the handler may clear onDismissed while it is still
    // running.
    if (const Action dismissed = std::exchange(onDismissed, nullptr))
        dismissed();
}

void TutorialContinuePopup::OnNoButtonClick() {
    InHome<TutorialManager>().OnTutorialSkip();
    HideView();
}

}  // namespace Zuvo::Dadova
