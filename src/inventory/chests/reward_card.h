#pragma once

#include "core/wallet/reward_data.h"

namespace Zuvo::Dadova::ChestSystem {

// One reward of a chest.
class RewardCard : public CustomBehaviour {
public:
    Ref<Animator> animator;
    std::string showAnimationClip, hideAnimationClip;
    // The card itself, which takes the colour of what it holds.
    Ref<Image> _paper;
    Sprite coinPaper, gemPaper, dicePaper, tokenPaper;
    Ref<Image> _rewardImage;
    Ref<Image> _tokenBase;
    // Which face of the dice it is.
    Ref<Image> _faceImage;
    Ref<Text> _rewardName;
    Ref<Text> _rewardValue;
    // For a face that the player did not have: a mark, and how many of its set they have now.
    Ref<Node> _newMark;
    Ref<Text> _newText;
    Ref<Text> _setProgress;

    RewardData rewardData;

    void SetRewardCard(const RewardData& reward);
    Image& GetRewardImage() const { return *_rewardImage; }
    void ShowAnimation();
    void HideAnimation();
    float GetAnimationLength() const;

private:
    void ShowSetProgress(int found, int total);
};

}  // namespace Zuvo::Dadova::ChestSystem
