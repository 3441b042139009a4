/*
 * Edits and lists the emote deck, whose entries stay in the order they were added even when a slot
 * gets another emote.
 */
#include "inventory/collection/selections.h"

#include "inventory/collection/emotes_so.h"

namespace Zuvo::CollectionSystem {

// Does nothing when no entry has this slot; a new slot needs AddEmoteInDeck.
void CurrentEmotesData::UpdateSlotData(int slotId, const EmoteDetails& emote) {
    for (CurrentEmoteDetails& entry : curreEmoteDack) {
        if (entry.slotId == slotId)
            entry.emoteId = emote.emoteId;
    }
}

void CurrentEmotesData::AddEmoteInDeck(int slotId, const EmoteDetails& emote) {
    curreEmoteDack.push_back({slotId, {}, emote.emoteId});
}

std::vector<ComponentId> CurrentEmotesData::GetListOfemoteId() const {
    std::vector<ComponentId> ids;
    for (const CurrentEmoteDetails& entry : curreEmoteDack)
        ids.push_back(entry.emoteId);
    return ids;
}

}  // namespace Zuvo::CollectionSystem
