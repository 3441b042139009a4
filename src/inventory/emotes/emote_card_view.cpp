/*
 * Builds one card per emote, sorted into an owned area and a for-sale area, and hides the cards
 * whose emotes are on the deck. Cards are created once by Init; later updates only show, hide or
 * move them. A single bubble is shared by all cards and is attached to the one last tapped.
 */
#include "inventory/emotes/emote_card_view.h"

#include "core/audio/sound_manager.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/button.h"
#include "inventory/collection/item_handlers.h"
#include "inventory/emotes/emote_widgets.h"
#include "inventory/profile/player_profile_manager.h"

namespace Zuvo::CollectionSystem {

namespace {

bool IsOwned(IdText emoteId) {
    return Dadova::Wallet().GetRewardValue(emoteId) > 0;
}

}  // namespace

void EmoteCardView::Init() {
    GenerateEmotesCard();
    UpdateCardData();
    _scrollToSelected->Init();
}

// Owned emotes come first in the card list, because each pass over the catalogue takes only the
// emotes that match its flag.
void EmoteCardView::GenerateEmotesCard() {
    AddCards(true, *_emoteCollectedTransform);
    AddCards(false, *_emoteNotFoundTransform);
}

void EmoteCardView::AddCards(bool owned, Node& area) {
    for (const EmoteDetails* emote : InHome<EmoteHandler>().GetEmotesSO().GetEmotes()) {
        if (IsOwned(emote->emoteId) != owned)
            continue;
        const Ref<EmoteCard> card = _emoteCardList.emplace_back(Instantiate(_emoteCardTemplate, area));
        card->SetCardId(*emote);
        card->ShowActiveCard(owned);
        card->GetNode().Get<Button>()->onClick.Subscribe(Bind(*this, &EmoteCardView::OnCardClick, card));
    }
}

// Call this after the deck or the ownership changes. Cards move only towards the owned area, so an
// emote bought since the last update changes its place here.
void EmoteCardView::UpdateCardData() {
    const CurrentEmotesData& deck =
        InHome<PlayerProfile::PlayerProfileManager>().playerData.currentEmotesData.value();
    bool anySpare = false, anyForSale = false;
    for (const Ref<EmoteCard>& card : _emoteCardList) {
        const bool isShown = !deck.Holds(card->GetCardID());
        const bool isOwned = IsOwned(card->GetCardID());
        card->GetNode().SetActive(isShown);
        anyForSale |= isShown && !isOwned;
        if (isShown && isOwned) {
            anySpare = true;
            card->ShowActiveCard(true);
            card->GetNode().SetParent(*_emoteCollectedTransform);
            // Run for each spare owned card in turn, so their order among themselves follows the
            // card list.
            card->GetNode().BringToFront();
        }
    }
    // Cards on the deck are hidden and do not count. If the player owns three emotes and all three
    // are on the deck, the note appears although the player owns some.
    _noneCollectedNote->SetActive(!anySpare);
    _allFoundNote->SetActive(!anyForSale);
}

void EmoteCardView::OnCardClick(Ref<EmoteCard> card) {
    Sounds().PlaySfx(SFXType::Clicked);
    // Has to run before _selectedCard is replaced, since it gives the previously tapped card its
    // footer back.
    OnHideUseCardOptionClick();
    _selectedCard = card;
    card->_footer->SetActive(false);
    // As the card's child, the bubble follows it wherever it goes.
    _useCardOption->GetNode().SetParent(card->GetNode());
    _useCardOption->SetPurchaseButtonText(
        InHome<EmoteHandler>().GetEmotesSO().GetEmoteById(card->GetCardID())->rewardValue);
    _useCardOption->ShowActiveCardGO(IsOwned(card->GetCardID()));
    _useCardOption->Show();
    card->PlayEmoteAnimation();
    _scrollToSelected->Follow(card->GetNode());
}

// Keeps _selectedCard, so GetSelectedCard still returns the last tapped card after the bubble has
// closed.
void EmoteCardView::OnHideUseCardOptionClick() {
    if (_selectedCard)
        _selectedCard->_footer->SetActive(true);
    _useCardOption->Hide();
    _scrollToSelected->Stop();
}

// Also finds cards that are hidden because their emote is on the deck; null when no card has the
// id.
Ref<EmoteCard> EmoteCardView::GetEmoteCard(IdText emoteId) const {
    for (const Ref<EmoteCard>& card : _emoteCardList) {
        if (card->GetCardID().stringId == emoteId)
            return card;
    }
    return nullptr;
}

}  // namespace Zuvo::CollectionSystem
