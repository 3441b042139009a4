#pragma once

#include "core/behaviour.h"

namespace Zuvo::Plinket {

// A simpler tab animation, which hides the chosen button's picture and brings the last one's back.
class BottomButtonAnimation : public Component {
public:
    std::vector<Ref<Node>> images;
    Ref<Image> imageButtonSelect;
    int defaultOpenedPanelIndex = 2;
    float animationTime = 0.25f;
    int defaultScreenWidth = 1080;
    float buttonDefaultSize = 0, buttonMaxSize = 0, buttonMinSize = 0;

    int GetCurrentIndex() const { return currentIndex; }
    void OnButtonClick(int index) { StartButtonMoveAniamtion(index); }
    void StartButtonMoveAniamtion(int index);
    void OnMove(Vec3 point);

    void OnCreate() override;

private:
    Task Swap(int index);

    int previousButtonIndex = 0;
    int currentIndex = 2;
};

}  // namespace Zuvo::Plinket
