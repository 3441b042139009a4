/*
 * Searches the emotes, which are stored in groups, by emote or by group. The list methods return
 * pointers into the groups rather than copies, so changing those lists can leave the pointers
 * dangling. Order follows the groups and then the emotes inside them.
 */
#include "inventory/collection/emotes_so.h"

namespace Zuvo::CollectionSystem {

EmotesSO::Emotes EmotesSO::GetEmotes() const {
    Emotes emotes;
    for (const EmoteGroupDetails& group : _emoteGroupList) {
        for (const EmoteDetails& emote : group.emoteDetailsList)
            emotes.push_back(&emote);
    }
    return emotes;
}

// Goes on after a match, so groups that share an id are joined; an unknown id gives an empty list.
EmotesSO::Emotes EmotesSO::GetEmoteListByGroupId(IdText groupId) const {
    Emotes emotes;
    for (const EmoteGroupDetails& group : _emoteGroupList) {
        if (group.groupId.stringId != groupId)
            continue;
        for (const EmoteDetails& emote : group.emoteDetailsList)
            emotes.push_back(&emote);
    }
    return emotes;
}

const ComponentId* EmotesSO::GetEmoteGroupId(IdText emoteId) const {
    for (const EmoteGroupDetails& group : _emoteGroupList) {
        if (FindById(group.emoteDetailsList, &EmoteDetails::emoteId, emoteId))
            return &group.groupId;
    }
    return nullptr;
}

// Builds the flat list on each call and returns the first match. The pointer stays valid after
// that list is gone, because it points at the catalogue's own entry.
const EmoteDetails* EmotesSO::GetEmoteById(IdText emoteId) const {
    for (const EmoteDetails* emote : GetEmotes()) {
        if (emote->emoteId.stringId == emoteId)
            return emote;
    }
    return nullptr;
}

std::vector<std::string> EmotesSO::GetAllEmotIds() const {
    std::vector<std::string> ids;
    for (const EmoteDetails* emote : GetEmotes())
        ids.push_back(emote->emoteId.stringId);
    return ids;
}

Sprite EmotesSO::GetEmoteSpriteBy(IdText emoteId) const {
    const EmoteDetails* emote = GetEmoteById(emoteId);
    return emote ? emote->emoteSprite : Sprite();
}

Template<engine::Animator> EmotesSO::GetEmoteAnimationTemplate(IdText emoteId) const {
    const EmoteDetails* emote = GetEmoteById(emoteId);
    return emote ? emote->emoteAnimationTemplate : nullptr;
}

// Overwrites each price, whatever it was before.
void EmotesSO::SetRewardQuantity() {
    constexpr int kUniformPrice = 250;
    for (EmoteGroupDetails& group : _emoteGroupList) {
        for (EmoteDetails& emote : group.emoteDetailsList)
            emote.rewardValue = kUniformPrice;
    }
}

}  // namespace Zuvo::CollectionSystem
