#pragma once

#include "core/shell/base_view.h"
#include "core/wallet/reward_data.h"

namespace Zuvo::AdPass {

// What one step gives.
class AddPassReward : public CustomBehaviour {
public:
    void Show(const Dadova::RewardData& reward, bool isCollected);

    Ref<Image> rewardImage;
    Ref<Text> quantityText;
    Ref<Node> tick;
    Ref<Node> effect;
};

// Where one step stands.
class Stage : public CustomBehaviour {
public:
    void Show(bool isCurrent, bool isUsed);

    // Of the current step, and of a used one.
    Ref<Node> glow, glow2;
    Ref<Node> pendingStage, usedStage;
};

struct RewardContainer {
    Ref<AddPassReward> reward;
    Ref<Stage> stage;
};

class AdPassView : public Dadova::BaseView {
public:
    void ShowView() override;
    // Not while an ad request is under way.
    void HideView() override;
    void OnBack() override { OnCloseButtonClick(); }
    // Of both claim buttons.
    void OnWatchAdButtonClick();
    // Shows the track as it stands now.
    void Refresh();
    Vec2 GetStepPosition(int index) const;

    std::vector<RewardContainer> rewardContainers;
    Ref<Button> watchButton;
    Ref<Node> freeButton;
    Ref<Node> caption;
    Ref<Node> resetCountdown;
    Ref<Text> timerText;
    Ref<Node> notificationMark;
    Ref<Animator> animator;
    std::string wobbleAnimation;

private:
    void OnConnectionChecked(bool isOnline);
    void OnAdShown();
    void OnNoAdAvailable();
    void StopWaiting();
    Task CountDown();

    TaskHandle _countdown;
};

}  // namespace Zuvo::AdPass
