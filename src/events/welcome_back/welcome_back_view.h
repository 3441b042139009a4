#pragma once

#include "core/shell/base_view.h"
#include "engine/assets/sprite.h"

namespace Zuvo::WelcomeBack {

class WelcomeReward : public CustomBehaviour {
public:
    // The title is a term.
    void SetRewardData(const std::string& title, Sprite sprite, const std::string& amount);

    Ref<Text> _rewardTitle, _rewardAmount;
    Ref<Image> _rewardImage;
};

class WelcomeBackView : public Dadova::BaseView {
public:
    void Show();
    void Hide();
    void SetOnCollectButton(Listener<> action) { _onCollectButtonAction.Subscribe(std::move(action)); }
    void OnCollectButton() { _onCollectButtonAction.Raise(); }
    // Leaving by the back key should not cost the gift.
    void OnBack() override { OnCollectButton(); }

    Template<WelcomeReward> welcomeRewardTemplate;
    Ref<Node> _contentRectTransform;
    Ref<Button> _collectButton;

private:
    Event<> _onCollectButtonAction;
};

}  // namespace Zuvo::WelcomeBack
