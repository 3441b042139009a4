/*
 * Shows one card's back, reward face or joker face and plays its animations. A flip starts an
 * animator state, waits until the card is edge on and only then changes the face. The owner sets
 * the reward and hasJocker beforehand.
 */
#include "events/fortune/hot_card.h"

#include "core/audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zuvo::FortuneRoom {

void HotCard::SetRewardData(Sprite sprite, const std::string& quantity) {
    _rewardImage->SetSprite(sprite);
    _rewardValueText->SetText(quantity);
}

void HotCard::SetPremiumCardSprite() {
    _backCardImage->SetSprite(_premiumBackCardSprite);
    _frontCardImage->SetSprite(_premiumFrontCardSprite);
}

void HotCard::SetDefaultCardSprite() {
    _backCardImage->SetSprite(_defaultBackCardSprite);
    _frontCardImage->SetSprite(_defaultFrontCardSprite);
}

void HotCard::Clear() {
    _cardId = {};
    hasJocker = isCardOpen = false;
    _jokerEffect->SetActive(false);
    CloseCard();
}

void HotCard::ShowFrontFlipAnimation() {
    // An earlier flip still waiting would otherwise change the face after this one.
    StopTask(_flip);
    _flip = StartTask(FrontFlipCardAnimationCO());
}

void HotCard::ShowBackFlipAnimation() {
    StopTask(_flip);
    _flip = StartTask(BackFlipCardAnimationCO());
}

Task HotCard::FrontFlipCardAnimationCO() {
    return FlipCO(showCard, &HotCard::OpenCard);
}

Task HotCard::BackFlipCardAnimationCO() {
    return FlipCO(hideCard, &HotCard::CloseCard);
}

// The state name is taken by value, so the task holds its own copy. With a delay of 0.15, the face
// changes 0.15 seconds after the animation starts.
Task HotCard::FlipCO(std::string state, void (HotCard::*changeFace)()) {
    Sounds().PlaySfx(SFXType::CardDistribution);
    animator->Play(state);
    co_await Seconds(_animationDelayTime);
    (this->*changeFace)();
}

// Reads hasJocker when the face changes, not when the flip starts.
void HotCard::OpenCard() {
    _witchCardGO->SetActive(hasJocker);
    _openCardGO->SetActive(!hasJocker);
}

void HotCard::CloseCard() {
    _witchCardGO->SetActive(false);
    _openCardGO->SetActive(false);
}

void HotCard::DisappearJokerCardAnimation() {
    animator->Play(disappearCard);
}

void HotCard::ReappearJokerCardAnimation() {
    // Both faces are hidden first, so the card comes back face down.
    CloseCard();
    CardInAnimaiton();
}

void HotCard::CardInAnimaiton() {
    animator->Play(reappearCard);
}

}  // namespace Zuvo::FortuneRoom
