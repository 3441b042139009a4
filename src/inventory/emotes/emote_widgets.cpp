/*
 * Drives the parts of the emote deck editor: holders that create and play an animated emote, the
 * bubble with its use or purchase button, the view of an emote waiting for a slot, and the
 * scrolling to a tapped card. The bubble decides nothing itself and passes its clicks to the
 * EmotesTabView in the scene. Scrolling runs as a task over several frames, and a new target stops
 * the one before it.
 */
#include "inventory/emotes/emote_widgets.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "inventory/collection/emotes_so.h"
#include "inventory/emotes/emotes_tab_view.h"

namespace Zuvo::CollectionSystem {

void EmoteHolder::SetEmote(const EmoteDetails& emote) {
    SetEmoteObject(emote);
    SetEmoteId(emote.emoteId);
}

// Leaves the emote id unchanged, so the holder can show one emote while GetEmoteId still names
// another. SetEmote changes both.
void EmoteHolder::SetEmoteObject(const EmoteDetails& emote) {
    if (_emote)
        _emote->GetNode().Destroy();
    _animationString = emote.animationString;
    _emote = Instantiate(emote.emoteAnimationTemplate, *emoteRect);
}

// Valid only after an emote has been set, as there is no null check here, unlike in
// PlayEmoteAnimation.
Node& EmoteHolder::GetEmoteObject() const {
    return _emote->GetNode();
}

void EmoteHolder::PlayEmoteAnimation() {
    Log::Info("PlayEmoteAnimation");
    if (_emote)
        _emote->Play(_animationString);
}

void EmoteCard::SetCardId(const EmoteDetails& emote) {
    GetNode().SetName(emote.emoteId.stringId);
    _priceText->SetNumber(emote.rewardValue);
    SetEmote(emote);
}

void EmoteCard::SetSprite(Sprite sprite) {
    _emoteImage->SetSprite(sprite);
}

void EmoteSlot::SetEmoteSprite(Sprite sprite) {
    _emoteImage->SetSprite(sprite);
}

void EmoteCard::ShowActiveCard(bool owned) {
    _ownedMark->SetActive(owned);
    _priceTag->SetActive(!owned);
}

void UseCardOption::ShowActiveCardGO(bool owned) {
    _useButton->SetActive(owned);
    _purchaseButton->SetActive(!owned);
}

void UseCardOption::SetPurchaseButtonText(int price) {
    _purchaseText->SetNumber(price);
    // Having exactly the price is enough: at a price of 50 the button is grey with 49 gems and
    // normal with 50.
    _purchaseButton->SetGrey(Dadova::Wallet().GetRewardValue(Dadova::kGem) < price);
}

// Hides both buttons, and ShowActiveCardGO brings the right one back the next time a card is
// tapped.
void UseCardOption::OnUseButttonClick() {
    _useButton->SetActive(false);
    _purchaseButton->SetActive(false);
    Sounds().PlaySfx(SFXType::Clicked);
    InScene<EmotesTabView>().OnUse();
}

void UseCardOption::OnPurchaseButtonClick() {
    InScene<EmotesTabView>().OnPurchase();
}

void SelectedEmoteView::Show() {
    GetNode().SetActive(true);
    slotHints->SetActive(true);
}

void SelectedEmoteView::SetSprite(Sprite sprite) {
    _emoteImage->SetSprite(sprite);
}

void SelectedEmoteView::Hide() {
    GetNode().SetActive(false);
    slotHints->SetActive(false);
}

// Also hides the view, so it starts out closed once its listener is set.
void SelectedEmoteView::SetOnCloseAction(Listener<> action) {
    Hide();
    _onCloseAction.Subscribe(std::move(action));
}

void SelectedEmoteView::OnCloseClick() {
    // Listeners run while the view is still visible; it hides only after them.
    _onCloseAction.Raise();
    Hide();
}

void ScrollToSelected::Init() {
    _scrollView = GetNode().Get<ScrollView>();
}

// Y grows downwards, so above is zero or negative and below is zero or positive. With a view from
// 100 to 500, a card from 450 to 560 and a margin of 40, above is 0 and below is 100, so an offset
// of 200 becomes 300 if the range allows it.
void ScrollToSelected::Follow(Node& card) {
    const Rect view = GetNode().GetWorldRect();
    const Rect rect = card.GetWorldRect();
    const float above = std::min(0.f, rect.min.y - view.min.y);
    const float below = std::max(0.f, rect.GetMax().y + margin - view.GetMax().y);
    Stop();
    _scrollView->StopMovement();
    _scroll = StartTask(
        ScrollTo(std::clamp(_scrollView->GetOffset() + above + below, 0.f, _scrollView->GetRange())));
}

Task ScrollToSelected::ScrollTo(float target) {
    // Each frame covers a share of the remaining distance: at speed 10 and a frame of 0.02
    // seconds, 100 units left become 80, then 64. The clamp keeps a long frame from overshooting.
    // It ends within one unit of the target, not exactly on it.
    for (float offset = _scrollView->GetOffset(); std::abs(offset - target) > 1; co_await NextFrame()) {
        offset = Lerp(offset, target, Clamp01(scrollSpeed * Time::Delta()));
        // Set only around SetOffset, so code that runs during that call can tell this scrolling
        // from the player's own.
        _isScrolling = true;
        _scrollView->SetOffset(offset);
        _isScrolling = false;
    }
}

}  // namespace Zuvo::CollectionSystem
