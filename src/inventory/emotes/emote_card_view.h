#pragma once

#include "core/behaviour.h"
#include "core/id_lookup.h"

namespace Zuvo::CollectionSystem {

class EmoteCard;
class ScrollToSelected;
class UseCardOption;

// A card for every emote that is not on the deck: those owned in one area, those for sale in another.
class EmoteCardView : public CustomBehaviour {
public:
    Template<EmoteCard> _emoteCardTemplate;
    Ref<Node> _emoteCollectedTransform;
    Ref<Node> _emoteNotFoundTransform;
    // Each stands in for an area that has no card to show.
    Ref<Node> _noneCollectedNote, _allFoundNote;
    Ref<UseCardOption> _useCardOption;
    Ref<ScrollToSelected> _scrollToSelected;

    // While an emote waits for its slot.
    bool CanReplace = false;

    void Init();
    void GenerateEmotesCard();
    void UpdateCardData();
    void OnCardClick(Ref<EmoteCard> card);
    void OnHideUseCardOptionClick();
    Ref<EmoteCard> GetSelectedCard() const { return _selectedCard; }
    Ref<EmoteCard> GetEmoteCard(IdText emoteId) const;

private:
    void AddCards(bool owned, Node& area);

    std::vector<Ref<EmoteCard>> _emoteCardList;
    Ref<EmoteCard> _selectedCard;
};

}  // namespace Zuvo::CollectionSystem
