#pragma once

#include "engine/math/curve.h"
#include "screens/tutorials/game_play_tutorial_data.h"

namespace Zuvo::Dadova {

// The popup that opens or closes the first match.
class TutorialPopup : public BaseView {
public:
    GamePlayTutorialData* tutorialViewData = nullptr;

    void OnButtonClick();
};

// A step's sentence. The back key leaves it alone, since it may hold the only way on.
class TutorialInfoView : public BaseView {
public:
    void AddInBackList() override {}
};

// One of a few prepared messages, which fades by itself.
class TutorialToastMassageView : public BaseView {
public:
    Ref<Text> msgText;
    float inAnimationTime = 1.5f, outAnimationTime = 1, waitAfterInAnimation = 2;
    Ref<Image> bg;
    Gradient colorGradient{kClear, kWhite};
    std::vector<Ref<Node>> textList;

    using BaseView::ShowView;
    void ShowView(int textIndex);

private:
    Task Fade();
    void Pose(float progress);
};

// Bobs a pointing hand.
class UpDown : public CustomBehaviour {
public:
    float speed = 1, delta = 2, offSet = 0;

    void OnUpdate() override;
};

}  // namespace Zuvo::Dadova
