#pragma once

#include "core/behaviour.h"
#include "engine/assets/sprite.h"

namespace Zuvo::FortuneRoom {

// A face-down card that flips to show a reward or the joker.
class HotCard : public CustomBehaviour {
public:
    const ComponentId& GetCardId() const { return _cardId; }
    void SetCardId(ComponentId cardId) { _cardId = std::move(cardId); }
    void SetRewardData(Sprite sprite, const std::string& quantity);
    void SetPremiumCardSprite();
    void SetDefaultCardSprite();
    // Empty and face down, as a round begins.
    void Clear();

    void ShowFrontFlipAnimation();
    void ShowBackFlipAnimation();
    void OpenCard();
    void CloseCard();
    void ShowDefaulrCard() { CloseCard(); }
    void DisappearJokerCardAnimation();
    void ReappearJokerCardAnimation();
    void CardInAnimaiton();

    bool hasJocker = false;
    // Picked or revealed in this round.
    bool isCardOpen = false;
    Sprite _defaultBackCardSprite, _defaultFrontCardSprite;
    Sprite _premiumBackCardSprite, _premiumFrontCardSprite;
    Ref<Image> _backCardImage, _frontCardImage;
    // The reward face and the joker face.
    Ref<Node> _openCardGO, _witchCardGO;
    Ref<Image> _rewardImage;
    Ref<Text> _rewardValueText;
    std::string showCard = "Show", hideCard = "Hide", disappearCard = "Disappear", reappearCard = "Reappear";
    Ref<Animator> animator;
    Ref<Node> _jokerEffect;
    // From the start of a flip to the moment when the card is edge on.
    float _animationDelayTime = 0.15f;

private:
    // The face changes when the card is edge on.
    Task FrontFlipCardAnimationCO();
    Task BackFlipCardAnimationCO();
    Task FlipCO(std::string state, void (HotCard::*changeFace)());

    ComponentId _cardId;
    TaskHandle _flip;
};

}  // namespace Zuvo::FortuneRoom
