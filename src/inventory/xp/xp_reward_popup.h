#pragma once

#include "core/shell/base_view.h"
#include "inventory/xp/xp_so.h"

namespace Zuvo {
class UIPerfectFill;
}

namespace Zuvo::XPSystem {

class XPReward : public CustomBehaviour {
public:
    Ref<Image> _rewardImage;
    Ref<Text> _rewardQuantityText;

    void SetRewardData(Sprite sprite, const std::string& quantity);
};

// The player's level, the way to its end, and the reward to claim there.
class XPRewardPopup : public Dadova::BaseView {
public:
    Ref<XPReward> _xpReward;
    Ref<Text> _popupTitleText;
    Ref<Text> _levelCountText;
    Ref<Text> _startCountText;
    Ref<UIPerfectFill> _UIPerfectFill;
    Ref<Button> _claimButton;
    // Shown while the reward can be claimed, while it cannot yet, and once the last one is taken.
    Ref<Node> _reachedLook, _inProgressLook, _finishedLook;

    void ShowView() override;
    void HideView() override;
    void SetData();
    void SetStarLevel(int level);
    void SetProgressBar(const XPData& xpData);
    void GenerateRewardItem(const XPData& xpData);
    void OnClaimButtonClick();
    void DeleteRewardSceneObjects();

private:
    Task PauseAfterClaim();

    std::vector<Ref<XPReward>> _rewardsList;
    bool _canClaim = true;
    TaskHandle _pause;
};

}  // namespace Zuvo::XPSystem
