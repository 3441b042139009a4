#pragma once

#include "core/behaviour.h"
#include "engine/math/curve.h"
#include "engine/ui/image.h"

namespace Zuvo {

// The tuning of the popup transition, in real time. In each pair x is for showing and y for hiding.
struct PopUpAnimationDataSO {
    // Between the start of one panel and the next.
    Vec2 interval{0.08f, 0.02f};
    // The seconds that one panel takes.
    Vec2 speed{0.3f, 0.15f};
    Vec3 startScale{0.6f, 0.6f, 1};
    Vec3 endScale{1, 1, 1};
    Curve xInCurve = Ease::OutBack, yInCurve = Ease::OutBack;
    Curve xOutCurve = Ease::InBack, yOutCurve = Ease::InBack;
    // From hidden to shown.
    Gradient bgColor{Color::Rgb(0x0c0628, 0), Color::Rgb(0x0c0628, 0.78f)};
    Vec2 bgSpeed{0.2f, 0.3f};
    // Hidden and shown.
    Vec2 canvasAlpha{0, 1};
    float canvasAlphaFadeSpeed = 2;
};

// Springs a popup's panels in over a dimming background whenever its node turns active, and out on request.
class PopUpInOutAnimation : public CustomBehaviour {
public:
    void OnShowView(Action onShowAnimationComplete = {});
    // Does nothing, the action included, on an inactive node.
    void OnHideView(Action onHideAnimationComplete);
    void OnHideViewWithoutFX(const Action& onHideAnimationComplete);
    void InitPopup();
    void BlockInput(bool state);
    bool IsHiding() const { return _hide.IsRunning(); }

    void OnEnable() override { OnShowView(); }

    PopUpAnimationDataSO _popUpAnimationDataSO;
    // In show order.
    std::vector<Ref<Node>> _objects;
    // Fades as a whole, and takes no taps during a transition.
    Ref<Node> _popUpCanvasGroup;
    // These two may be absent.
    Ref<Image> _blackBG;
    Ref<Image> _tapBlockerImage;

private:
    enum Direction { In, Out };

    Task ShowPanels(Action onComplete);
    Task HidePanels();
    Task ScalePanel(Ref<Node> panel, Direction direction);
    Task FadeBackground(Direction direction);
    void PosePanel(Node& panel, Direction direction, float progress) const;
    void PoseBackground(Direction direction, float progress) const;

    TaskHandle _hide;
    std::vector<Action> _onHidden;
};

}  // namespace Zuvo
