#pragma once

#include "inventory/collection/collections_view.h"

namespace Zuvo::CollectionSystem {

class EmoteCardView;
class EmoteSlot;
class SelectedEmoteView;
struct EmoteDetails;

// The editor of the deck of emotes that the player takes into matches.
class EmotesTabView : public BaseTabView {
public:
    Ref<Text> _totalUnlockedEmoteText;
    Ref<EmoteCardView> _emoteCardView;
    Ref<SelectedEmoteView> _selectedEmoteView;
    // In the deck's order.
    std::vector<Ref<EmoteSlot>> _emoteSlotsList;

    void Init() override;
    void ShowView() override;
    void HideView() override;
    void SetTotalUnlockedEmotesText();
    // Brings every slot in line with the deck.
    void SetEmoteDeck();

    void OnPurchase();
    void OnUse();
    void OnEmoteSlotClick(Ref<EmoteSlot> slot);
    void OnScrollHideUseCardOption();
    // Ends a placement, made or not.
    void OnClose();

private:
    void LoadDeckOnce();
    // Puts the selected emote in the slot's place of the deck and stores the profile.
    void SaveChanges(const EmoteSlot& slot);
    void CloseViews();
    const EmoteDetails& GetSelectedEmote() const;
};

}  // namespace Zuvo::CollectionSystem
