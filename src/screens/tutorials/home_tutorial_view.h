#pragma once

#include "core/shell/base_view.h"

namespace Zuvo::Dadova {

// What one step of a home tutorial shows.
struct HomeTutorialViewData {
    // Ends the step.
    Action OnPerformAction;
    bool canShowBlackBG = false;
    bool canUseTouchBlockerTransparent = false;
    bool canHighLightTwoAndFourButton = false;
    bool canHighLightPlayButton = false;
    bool canHighLightChestSlot = false;
    bool canHighLightChest = false;
    bool canHighLightChestOpenButton = false;
    bool canHighLighOpenChest = false;
    // The real control, and what a tap on it does.
    Ref<Node> highLightTransform;
    Action onClickEvent;
};

// Darkens Home around one control, and takes the tap on it.
class HomeTutorialView : public BaseView {
public:
    HomeTutorialViewData tutorialData;
    Ref<Node> blackBgGO, touchBlockerTransparent;
    Ref<Node> twoAndFourButtonHighLightGO, playButtonHighLightGo;
    Ref<Node> chestSlotHighLightGo, chestHighLightGo, chestOpenButtonHighLightGo, chestOpenHighLightGo;
    Ref<Text> chestOpenPriceText;
    // How far the real control is lifted in the drawing order, so that it shows through the dark.
    int controlLift = 0;
    // The player has closed the overlay, or its control is gone.
    Action onDismissed;

    using BaseView::ShowView;
    void ShowView(const HomeTutorialViewData& data);
    void ResetView();
    void SetView();
    void OnBtnClick();
    void OnBack() override;

    void OnLateUpdate() override;
    void OnDisable() override { ResetView(); }

private:
    void Highlight(Node& highlight);
    void FollowControl();

    Ref<Node> _highlight;
    Ref<Node> _lifted;
};

// Asks whether to go on with the tutorials.
class TutorialContinuePopup : public BaseView {
public:
    void OnYesButtonClick() { HideView(); }
    void OnNoButtonClick();
};

}  // namespace Zuvo::Dadova
