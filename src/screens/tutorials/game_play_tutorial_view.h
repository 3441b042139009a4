#pragma once

#include "screens/tutorials/touch_input_in_tutorial.h"
#include "screens/tutorials/tutorial_popups.h"

namespace Zuvo::Dadova {

// The overlay of the first match, which lets through only the tap that the step waits for.
class GamePlayTutorialView : public CustomBehaviour {
public:
    // The step that is shown.
    GamePlayTutorialData* tutorialData = nullptr;
    Ref<Image> blackBgGO;
    Gradient colorGradient;
    std::vector<Ref<BaseView>> tutorialViewList;
    Ref<Node> diceTransform;
    Ref<TutorialPopup> toutorialStartPopup, toutorialCompletePopup;
    Ref<TouchInputInTutorial> diceRoll, pawnTapped, firstPawnTappedWithoutHand, secondPawnTappedWithoutHand,
        movementChoise, homeHighLighter;
    Ref<Node> highlightCell;
    // The hand that points at a pawn; it turns to point from the left near the right edge.
    Ref<Node> pawnHand;

    void ShowView();
    void HideView() { GetNode().SetActive(false); }
    void ShowInfoView(const GamePlayTutorialData& data);
    void SetView(GamePlayTutorialData& data);
    void ResetView();
    void CloseAllInfoView();
    void HideActiveView();
    void SetBGDark();
    void SetBGTransparent();

    void OnNextButtonClick();
    void OnSkipButtonClick();
    void OnRePlayGamePlayTutotialButtonClick();

private:
    void ShowCatchers();
    // Only the pawn that the coach points at answers a tap, so it alone keeps its ring.
    void RingOnlyThePointedPawn() const;
    void TurnHandFromTheEdge() const;
    void PerformAction() const;
    Task WaitAndEndStep(float seconds);
    Task FadeBackground(bool toDark);

    TaskHandle _autoEnd, _fade;
};

}  // namespace Zuvo::Dadova
