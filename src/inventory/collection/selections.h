#pragma once

#include "core/id_lookup.h"
#include "core/json/engine_types.h"

namespace Zuvo::CollectionSystem {

struct EmoteDetails;

// The selected dice or token, and those whose reward for completing them has been taken.
struct CurrentCardData {
    ComponentId activeCardID;
    std::vector<ComponentId> rewardCollectedOnCardList;

    bool IsActiveCard(IdText id) const { return activeCardID.stringId == id; }
    void SetActiveCard(const ComponentId& id) { activeCardID = id; }
    bool IsRewardCollected(IdText id) const {
        return FindById(rewardCollectedOnCardList, &ComponentId::stringId, id);
    }
};
BOOST_DESCRIBE_STRUCT(CurrentCardData, (), (activeCardID, rewardCollectedOnCardList))

struct CurrentBoardData {
    ComponentId activeBoardComponentId;

    bool IsActiveCard(IdText id) const { return activeBoardComponentId.stringId == id; }
    void SetActiveCard(const ComponentId& id) { activeBoardComponentId = id; }
};
BOOST_DESCRIBE_STRUCT(CurrentBoardData, (), (activeBoardComponentId))

struct CurrentEmoteDetails {
    int slotId = 0;
    ComponentId emoteGroupId;
    ComponentId emoteId;
};
BOOST_DESCRIBE_STRUCT(CurrentEmoteDetails, (), (slotId, emoteGroupId, emoteId))

// The emotes that a player can send in a match.
struct CurrentEmotesData {
    std::vector<CurrentEmoteDetails> curreEmoteDack;

    void UpdateSlotData(int slotId, const EmoteDetails& emote);
    void AddEmoteInDeck(int slotId, const EmoteDetails& emote);
    bool Holds(IdText emoteId) const {
        return FindById(curreEmoteDack, &CurrentEmoteDetails::emoteId, emoteId);
    }
    // Peers send an emote as its index in this list.
    std::vector<ComponentId> GetListOfemoteId() const;
};
BOOST_DESCRIBE_STRUCT(CurrentEmotesData, (), (curreEmoteDack))

}  // namespace Zuvo::CollectionSystem
