#pragma once

#include "core/behaviour.h"
#include "core/shell/overlays.h"
#include "engine/math/curve.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zuvo::Dadova {

// A short message that fades by itself. It is not a view, and never joins the back list.
class ToastMassageView : public CustomBehaviour, public IToast {
public:
    void ShowView(const std::string& term, Caption value1 = {}, Caption value2 = {},
                  Caption value3 = {}) override;
    void ShowViewWithoutLocalize(const std::string& text);

    Ref<Text> msgText;
    float inAnimationTime = 1.5f;
    float outAnimationTime = 1;
    Ref<Image> bg;
    // Of both, from hidden to shown.
    Gradient colorGradient{kClear, kWhite};
    float waitAfterInAnimation = 2;

private:
    void StartFade();
    Task Fade();
    void Pose(float progress);

    TaskHandle _fade;
    float _progress = 0;
};

}  // namespace Zuvo::Dadova
