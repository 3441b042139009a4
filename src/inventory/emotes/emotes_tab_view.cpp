/*
 * Runs the emotes tab, where the player buys emotes for gems and puts the selected one into a deck
 * slot. A placement spans several calls: OnUse sets CanReplace on the card view and moves the
 * card's emote object into the selected-emote view, OnEmoteSlotClick writes the deck and saves the
 * profile, and OnClose clears the flag and gives the object back. The deck lives in the player
 * data, and the slots are redrawn from it. Init has to run first, because it registers OnClose as
 * the close action.
 */
#include "inventory/emotes/emotes_tab_view.h"

#include "core/audio/sound_manager.h"
#include "core/lookup.h"
#include "core/wallet/data_manager.h"
#include "engine/ui/text.h"
#include "inventory/collection/item_handlers.h"
#include "inventory/collection/tab_views.h"
#include "inventory/emotes/emote_card_view.h"
#include "inventory/emotes/emote_widgets.h"
#include "inventory/profile/player_profile_manager.h"
#include "screens/effects/fx_item_factory.h"
#include "services/analytics/analytics_handlers.h"
#include "services/analytics/analytics_manager.h"

namespace Zuvo::CollectionSystem {

using namespace Dadova;
using PlayerProfile::PlayerProfileManager;

namespace {

const EmotesSO& Catalogue() {
    return InHome<EmoteHandler>().GetEmotesSO();
}

CurrentEmotesData& Deck() {
    return InHome<PlayerProfileManager>().playerData.currentEmotesData.value();
}

}  // namespace

void EmotesTabView::Init() {
    _emoteCardView->Init();
    SetTotalUnlockedEmotesText();
    LoadDeckOnce();
    _selectedEmoteView->SetOnCloseAction(Bind(*this, &EmotesTabView::OnClose));
}

void EmotesTabView::ShowView() {
    BaseTabView::ShowView();
    _emoteCardView->UpdateCardData();
    for (const Ref<EmoteSlot>& slot : _emoteSlotsList)
        slot->PlayEmoteAnimation();
}

void EmotesTabView::HideView() {
    // Closing first runs OnClose, so an emote object still lent to the selected-emote view is back
    // in its card before the tab goes.
    _selectedEmoteView->OnCloseClick();
    BaseTabView::HideView();
}

void EmotesTabView::SetTotalUnlockedEmotesText() {
    _totalUnlockedEmoteText->SetText(GetOwnedText(Catalogue().GetAllEmotIds()));
}

void EmotesTabView::LoadDeckOnce() {
    Log::Info(std::to_string(Deck().curreEmoteDack.size()));
    SetEmoteDeck();
}

void EmotesTabView::SetEmoteDeck() {
    const std::vector<ComponentId> deck = Deck().GetListOfemoteId();
    // The shorter list sets the bound: a deck of 6 ids with 4 slots fills the first 4, and a deck
    // of 3 leaves the last slot alone.
    for (std::size_t i = 0; i < std::min(deck.size(), _emoteSlotsList.size()); ++i) {
        const EmoteDetails* emote = Catalogue().GetEmoteById(deck[i]);
        // An id that the catalogue does not know leaves its slot as it was, and a slot already
        // holding the right emote is not set again.
        if (emote && _emoteSlotsList[i]->GetEmoteId() != emote->emoteId)
            _emoteSlotsList[i]->SetEmote(*emote);
    }
}

// Needs a selected card whose id is in the catalogue, since neither lookup is checked before it is
// dereferenced.
const EmoteDetails& EmotesTabView::GetSelectedEmote() const {
    return *Catalogue().GetEmoteById(_emoteCardView->GetSelectedCard()->GetCardID());
}

void EmotesTabView::OnPurchase() {
    using namespace Analytics;
    const EmoteDetails& emote = GetSelectedEmote();
    const int price = emote.rewardValue;
    // A balance equal to the price is enough: with a price of 50, 50 gems go through and leave 0,
    // while 49 end here with nothing charged.
    if (Wallet().GetRewardValue(kGem) < price)
        return;
    InScene<FxItemFactory>().PlayCurrencyReductionAnimation(RewardData::Of(kGem, price),
                                                            GetNode().GetWorldPosition(), GetNode(), {}, 0);
    Wallet().SubtractRewardValue(kGem, price);
    // Ownership is a count in the wallet under the emote's own id, so it is added before the cards
    // and the unlocked total are refreshed below.
    Wallet().AddRewardValue(emote.emoteId, 1);
    InLoading<GamePlayAnalyticsHandler>().GemSpend(GemSpendLocation::EmojiPurchase, price);
    InLoading<AnalyticsManager>().NodeBaseSinkResourceEvent(kGem, price, ResourceLocation::Collection_System,
                                                            emote.emoteId.stringId);

    Sounds().PlaySfx(SFXType::Star);
    _emoteCardView->UpdateCardData();
    _emoteCardView->OnHideUseCardOptionClick();
    _emoteCardView->GetSelectedCard()->PlayEmoteAnimation();
    SetTotalUnlockedEmotesText();
}

void EmotesTabView::OnUse() {
    EmoteCard& card = *_emoteCardView->GetSelectedCard();
    _emoteCardView->CanReplace = true;
    _selectedEmoteView->Show();
    card.GetEmoteObject().SetParent(*_selectedEmoteView->emoteRect);
    card.PlayEmoteAnimation();
}

void EmotesTabView::OnEmoteSlotClick(Ref<EmoteSlot> slot) {
    if (_emoteCardView->CanReplace) {
        Sounds().PlaySfx(SFXType::Clicked);
        // Saving comes before closing, because SaveChanges still needs the selected card and
        // closing ends the placement.
        SaveChanges(*slot);
        SetEmoteDeck();
        CloseViews();
        _emoteCardView->UpdateCardData();
    }
    slot->PlayEmoteAnimation();
}

void EmotesTabView::SaveChanges(const EmoteSlot& slot) {
    Deck().UpdateSlotData(slot.GetSlotId(), GetSelectedEmote());
    InHome<PlayerProfileManager>().SavePlayerData();
}

// Closing the selected-emote view runs its close action, OnClose, which hides the bubble and ends the
// placement.
void EmotesTabView::CloseViews() {
    _selectedEmoteView->OnCloseClick();
}

void EmotesTabView::OnScrollHideUseCardOption() {
    // While _scrollToSelected is itself scrolling the option stays up, so that movement does not
    // dismiss it.
    if (!_emoteCardView->_scrollToSelected->IsScrolling())
        _emoteCardView->OnHideUseCardOptionClick();
}

void EmotesTabView::OnClose() {
    // The exchange clears the flag and returns its old value, so the emote object is moved back
    // once per placement, and a close without one never touches the selected card.
    if (std::exchange(_emoteCardView->CanReplace, false)) {
        const EmoteCard& card = *_emoteCardView->GetSelectedCard();
        card.GetEmoteObject().SetParent(*card.emoteRect);
    }
    _emoteCardView->OnHideUseCardOptionClick();
}

}  // namespace Zuvo::CollectionSystem
