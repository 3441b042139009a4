/*
 * Makes the bots answer the interaction event with an emote or a phrase. FillData runs at start,
 * taking the phrase list and dealing each bot its own emotes. On each event, every seat but the
 * local one draws first whether to react and then in which way. The reaction goes through the same
 * seat methods that the player's popups use.
 */
#include "online/bots/bot_interaction_handler.h"

#include "core/event_manager.h"
#include "engine/core/random.h"
#include "inventory/collection/item_handlers.h"
#include "match/lookup.h"
#include "match/results/probability_calculator.h"
#include "match/seats/base_player.h"
#include "online/chat/chat_massage_handler.h"
#include "online/seats/fake_player_manager.h"

namespace Zuvo::Dadova {
namespace {

constexpr std::size_t kDeckSize = 4;

}  // namespace

void BotInteractionHandler::OnEnable() {
    EventManager::onTriggerInteraction->Subscribe(Bind(*this, &BotInteractionHandler::CheckForInteraction));
}

void BotInteractionHandler::OnDisable() {
    // Pairs with OnEnable, so a disabled component no longer reacts.
    EventManager::onTriggerInteraction->Unsubscribe(Bind(*this, &BotInteractionHandler::CheckForInteraction));
}

void BotInteractionHandler::FillData() {
    if (emoteIdList.empty()) {
        for (const auto* emote : InHome<CollectionSystem::EmoteHandler>().GetEmotesSO().GetEmotes())
            emoteIdList.push_back(emote->emoteId);
    }
    _chatList = InHome<ChatMassageHandler>().chatMsgList;
    const auto& seats = InScene<FakePlayerManager>();
    for (const ComponentId& color : seats.GetAllPlayerId()) {
        if (!seats.IsLocalPlayer(color.stringId))
            _botEmoteDataList.push_back({color.stringId, GetEmotes()});
    }
}

std::vector<ComponentId> BotInteractionHandler::GetEmotes() const {
    // Shuffling and cutting a copy leaves the full list for the next bot.
    std::vector<ComponentId> deck = emoteIdList;
    Random::Shuffle(deck);
    // Taking the smaller size keeps resize from padding a short deck with blank ids: 3 emotes stay
    // 3.
    deck.resize(std::min(deck.size(), kDeckSize));
    return deck;
}

void BotInteractionHandler::CheckForInteraction() {
    for (const ComponentId& color : InScene<FakePlayerManager>().GetAllPlayerId())
        DoInteract(color.stringId);
}

void BotInteractionHandler::DoInteract(const std::string& botId) {
    // With probabilities of 30 and 50, a bot sends an emote at about 15 events in 100 and a phrase
    // at about 15.
    if (SeatList().IsLocalPlayer(botId) || !IsChanceMet(interactionProbability))
        return;
    if (IsChanceMet(emoteProbability))
        ShowEmote(botId);
    else
        ShowChat(botId);
}

void BotInteractionHandler::ShowEmote(const std::string& botId) {
    const auto deck = std::ranges::find(_botEmoteDataList, botId, &BotEmoteData::botId);
    // A bot without emotes stays silent here; it does not switch to a phrase.
    if (deck != _botEmoteDataList.end() && !deck->emoteIds.empty())
        SeatList().GetPlayerById(botId)->OnEmoteTapped(Random::Pick(deck->emoteIds));
}

void BotInteractionHandler::ShowChat(const std::string& botId) {
    if (!_chatList.empty())
        SeatList().GetPlayerById(botId)->OnChatTapped(Random::Pick(_chatList));
}

}  // namespace Zuvo::Dadova
