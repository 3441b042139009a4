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
    StopTask(_flip);
    _flip = StartTask(FrontFlipCardAnimationCO());
}

void HotCard::ShowBackFlipAnimation() {
    StopTask(_flip);
    _flip = StartTask(BackFlipCardAnimationCO());
}

Task HotCard::FrontFlipCardAnimationCO() {
    Sounds().PlaySfx(SFXType::CardDistribution);
    animator->Play(showCard);
    co_await Seconds(_animationDelayTime);
    OpenCard();
}

Task HotCard::BackFlipCardAnimationCO() {
    Sounds().PlaySfx(SFXType::CardDistribution);
    animator->Play(hideCard);
    co_await Seconds(_animationDelayTime);
    CloseCard();
}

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
    CloseCard();
    CardInAnimaiton();
}

void HotCard::CardInAnimaiton() {
    animator->Play(reappearCard);
}

}  // namespace Zuvo::FortuneRoom
