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
    Flip(showCard, &HotCard::OpenCard);
}

void HotCard::ShowBackFlipAnimation() {
    Flip(hideCard, &HotCard::CloseCard);
}

void HotCard::Flip(const std::string& state, void (HotCard::*changeFace)()) {
    Sounds().PlaySfx(SFXType::CardDistribution);
    animator->Play(state);
    StopTask(_flip);
    _flip = StartTask(ChangeFaceMidway(changeFace));
}

Task HotCard::ChangeFaceMidway(void (HotCard::*changeFace)()) {
    co_await Seconds(_animationDelayTime);
    (this->*changeFace)();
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
