#pragma once

#include <string>
#include <vector>

#include "match/match_fwd.h"

namespace Zuvo::Dadova {

// The emotes that one bot brings to a match.
struct BotEmoteData {
    std::string botId;
    std::vector<ComponentId> emoteIds;
};

// Lets the bots react to captures and home arrivals, as people would. It has to start after the seats exist.
class BotInteractionHandler : public Component {
public:
    // Percents: that a bot reacts, and that its reaction is an emote rather than a phrase.
    float interactionProbability = 0;
    float emoteProbability = 0;
    // What the decks are drawn from; the whole catalogue when left empty.
    std::vector<ComponentId> emoteIdList;

    void CheckForInteraction();

    void OnEnable() override;
    void OnStart() override { FillData(); }
    void OnDisable() override;

private:
    void FillData();
    std::vector<ComponentId> GetEmotes() const;
    void DoInteract(const std::string& botId);
    void ShowEmote(const std::string& botId);
    void ShowChat(const std::string& botId);

    std::vector<std::string> _chatList;
    std::vector<BotEmoteData> _botEmoteDataList;
};

}  // namespace Zuvo::Dadova
