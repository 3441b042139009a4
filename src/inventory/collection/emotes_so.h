#pragma once

#include "core/id_lookup.h"
#include "core/json/engine_types.h"
#include "engine/core/template.h"

namespace engine {
class Animator;
}

namespace Zuvo::CollectionSystem {

struct EmoteDetails {
    ComponentId emoteId;
    Sprite emoteSprite;
    // The clip of the template's animator that plays the emote.
    std::string animationString;
    // Builds the emote over the whole of its parent, at rest.
    Template<engine::Animator> emoteAnimationTemplate;
    // The price in gems.
    int rewardValue = 0;
};
BOOST_DESCRIBE_STRUCT(EmoteDetails, (), (emoteId, emoteSprite, animationString, rewardValue))

struct EmoteGroupDetails {
    ComponentId groupId;
    std::vector<EmoteDetails> emoteDetailsList;
};
BOOST_DESCRIBE_STRUCT(EmoteGroupDetails, (), (groupId, emoteDetailsList))

// The emote catalogue.
struct EmotesSO {
    using Emotes = std::vector<const EmoteDetails*>;

    ComponentId _defaultEmoteGroupId;
    std::vector<EmoteGroupDetails> _emoteGroupList;

    Emotes GetEmotes() const;
    Emotes GetEmoteListByGroupId(IdText groupId) const;
    Emotes GetDefaultEmotes() const { return GetEmoteListByGroupId(_defaultEmoteGroupId); }
    const ComponentId* GetEmoteGroupId(IdText emoteId) const;
    const EmoteDetails* GetEmoteById(IdText emoteId) const;
    const EmoteDetails* GetEmoteDetailsBy(IdText emoteId) const { return GetEmoteById(emoteId); }
    std::vector<std::string> GetAllEmotIds() const;
    Sprite GetEmoteSpriteBy(IdText emoteId) const;
    Template<engine::Animator> GetEmoteAnimationTemplate(IdText emoteId) const;
    // For authoring: gives every emote the same price.
    void SetRewardQuantity();
    std::string FindFault() const { return FindIdFault(GetAllEmotIds()); }
};
BOOST_DESCRIBE_STRUCT(EmotesSO, (), (_defaultEmoteGroupId, _emoteGroupList))

}  // namespace Zuvo::CollectionSystem
