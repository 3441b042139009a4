/*
 * Lets features tell each other what happened without knowing one another. A listener subscribes
 * to one of the public static events, and whoever causes the fact calls the matching Raise
 * function, which passes its argument straight to that event. The events are independent: raising
 * one never raises another. Since they are reached through AppLocal, subscribing and raising both
 * work on the lists of the current app.
 */
#pragma once

#include <string>

#include "engine/core/app_local.h"
#include "engine/core/event.h"

namespace Zuvo::PlayerProfile {
// A forward declaration is enough, as the event passes the data by reference. A listener that
// reads its fields has to include the full definition.
struct PlayerData;
}

namespace Zuvo {

// The hub for facts that unrelated features care about. Its lists last for the whole run:
//
//     EventManager::onKillPawn->Subscribe(Bind(*this, &Stats::OnKillPawn));
class EventManager {
    // AppLocal gives each app its own event behind the one static name, so two apps in a process
    // do not hear each other. That is why the events are used with an arrow.
    template <class... Args>
    using HubEvent = engine::AppLocal<engine::Event<Args...>>;

public:
    // Profile, collections and settings.
    static inline HubEvent<> onContryChange;
    // Listeners receive a reference to the raiser's object, so one that needs the data later
    // should keep a copy.
    static inline HubEvent<const PlayerProfile::PlayerData&> onPlayerProfileUpdate;
    // The argument is the id of the chosen item, as it is for the frame below.
    static inline HubEvent<const std::string&> onPlayerProfileAvatarSelected;
    static inline HubEvent<const std::string&> onPlayerProfileFrameSelected;
    // The purchase and slot events carry no argument, so a listener has to find out elsewhere what
    // was bought or removed.
    static inline HubEvent<> onSuccessfulPurchase;
    static inline HubEvent<> onFailPurchase;
    static inline HubEvent<> onPurchaseItemLock;
    static inline HubEvent<const std::string&> onLanguageChange;
    static inline HubEvent<> onChatSettingChange;
    static inline HubEvent<> onSlotPurchased;
    static inline HubEvent<> onSlotRemoved;

    // The outside world.
    static inline HubEvent<> onDateTimeValueFetched;
    // Connection and loss are two separate events with no stored state: a listener that subscribes
    // late is not told by them which came last.
    static inline HubEvent<> onInternetConnected;
    static inline HubEvent<> onDisconnect;
    static inline HubEvent<> onLeaderBoardDataLoad;

    // A match.
    static inline HubEvent<> onTriggerInteraction;
    static inline HubEvent<> onClearPawnTransform;
    static inline HubEvent<> onPlayerLeft;

    // The local player's record.
    static inline HubEvent<> onGameWon;
    static inline HubEvent<> onGamePlayed;
    static inline HubEvent<> onEarnings;
    // The wins by kind of match stand beside onGameWon and do not include it. A two-player win
    // that should count in both places needs both events raised.
    static inline HubEvent<> onTwoPlayerGameWon;
    static inline HubEvent<> onFourPlayerGameWon;
    static inline HubEvent<> onTeamGameWon;
    static inline HubEvent<> onGameLost;
    static inline HubEvent<> onKillPawn;
    static inline HubEvent<> onPawnReachHome;

    // Amounts gained and spent.
    static inline HubEvent<int> onCoinEarned;
    // Spending has its own event, so a listener that follows a balance subscribes to both the
    // earned and the spent one.
    static inline HubEvent<int> onCoinSpend;
    static inline HubEvent<int> onGemEarned;
    static inline HubEvent<int> onGemSpend;
    // XP has no event for spending, unlike coins and gems.
    static inline HubEvent<int> onXpEarned;

    // These functions add no checks and keep no record, so calling one twice announces the fact
    // twice.
    static void RaiseOnContryChange() { onContryChange->Raise(); }
    static void RaiseOnPlayerProfileUpdate(const PlayerProfile::PlayerData& playerData) {
        onPlayerProfileUpdate->Raise(playerData);
    }
    static void RaiseOnPlayerProfileAvatarSelected(const std::string& itemId) {
        onPlayerProfileAvatarSelected->Raise(itemId);
    }
    static void RaiseOnPlayerProfileFrameSelected(const std::string& itemId) {
        onPlayerProfileFrameSelected->Raise(itemId);
    }
    static void RaiseOnPurchaseSuccessful() { onSuccessfulPurchase->Raise(); }
    static void RaiseOnPurchaseFail() { onFailPurchase->Raise(); }
    static void RaiseOnPurchaseItemLock() { onPurchaseItemLock->Raise(); }
    static void RaiseOnLanguageChange(const std::string& language) { onLanguageChange->Raise(language); }
    static void RaiseOnChatSettingChange() { onChatSettingChange->Raise(); }
    static void RaiseOnSlotPurchased() { onSlotPurchased->Raise(); }
    static void RaiseOnSlotRemoved() { onSlotRemoved->Raise(); }
    static void RaiseOnDateTimeValueFetched() { onDateTimeValueFetched->Raise(); }
    static void RaiseOnInternetConnected() { onInternetConnected->Raise(); }
    static void RaiseOnDisconnect() { onDisconnect->Raise(); }
    static void RaiseOnLeaderBoardDataLoad() { onLeaderBoardDataLoad->Raise(); }
    static void RaiseOnTriggerInteraction() { onTriggerInteraction->Raise(); }
    static void RaiseOnClearPawnTransform() { onClearPawnTransform->Raise(); }
    static void RaiseOnPlayerLeft() { onPlayerLeft->Raise(); }
    static void RaiseOnGameWon() { onGameWon->Raise(); }
    static void RaiseOnGamePlayed() { onGamePlayed->Raise(); }
    static void RaiseOnEarnings() { onEarnings->Raise(); }
    static void RaiseOnTwoPlayerGameWon() { onTwoPlayerGameWon->Raise(); }
    static void RaiseOnFourPlayerGameWon() { onFourPlayerGameWon->Raise(); }
    static void RaiseOnTeamGameWon() { onTeamGameWon->Raise(); }
    static void RaiseOnGameLost() { onGameLost->Raise(); }
    static void RaiseOnKillPawn() { onKillPawn->Raise(); }
    static void RaiseOnPawnReachHome() { onPawnReachHome->Raise(); }
    // The amount is passed on unchanged, zero and negative values included.
    static void RaiseOnCoinEarned(int value) { onCoinEarned->Raise(value); }
    static void RaiseOnCoinSpend(int value) { onCoinSpend->Raise(value); }
    // Granted rewards arrive here through OnCurrencyEarned, so a caller that uses that function
    // must not raise this as well, or the gems are announced twice.
    static void RaiseOnGemEarned(int value) { onGemEarned->Raise(value); }
    static void RaiseOnGemSpend(int value) { onGemSpend->Raise(value); }
    // The same holds for XP, which OnCurrencyEarned announces through this function.
    static void RaiseOnXpEarned(int value) { onXpEarned->Raise(value); }

    // Announces a granted reward of gems or XP. Coins count as earned only when a match pays them.
    static void OnCurrencyEarned(const std::string& rewardId, int amount);
};

}  // namespace Zuvo
