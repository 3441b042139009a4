/*
 * Loads the local player's record from the preferences, or builds a new one from the default text,
 * and writes it back when it changes. Match events arrive through the subscriptions in Listen and
 * end as changes to entries of the record, with leaderboard figures kept in a list of their own.
 * The setters and the methods that change playerStats save by themselves, and each save also
 * raises the profile update event. Init sets the catalogues up before it loads the record, because
 * loading looks avatars up in them.
 */
#include "inventory/profile/player_profile_manager.h"

#include <algorithm>

#include "core/device.h"
#include "core/enum_name.h"
#include "core/event_manager.h"
#include "core/lookup.h"
#include "core/stored_record.h"
#include "core/wallet/data_manager.h"
#include "events/leaderboard/leader_board_event_handler.h"
#include "inventory/collection/item_handlers.h"
#include "inventory/profile/player_profile_button.h"
#include "platform/system.h"

namespace Zuvo::PlayerProfile {

namespace {

void LogWhetherStored(const std::string& label, const char* key) {
    Log::Info(label + (Prefs().HasKey(key) ? "True" : "False"));
}

// The default deck has an entry for every slot of the editor. A shorter stored deck gets the missing slots
// from it, each with an emote that the deck does not hold yet, so that a placement there is kept.
void FillDeckToSlots(CollectionSystem::CurrentEmotesData& deck,
                     const CollectionSystem::CurrentEmotesData& full) {
    using CollectionSystem::CurrentEmoteDetails;
    auto& entries = deck.curreEmoteDack;
    for (const CurrentEmoteDetails& slot : full.curreEmoteDack) {
        // A slot that the stored deck already has keeps the player's own emote.
        if (std::ranges::find(entries, slot.slotId, &CurrentEmoteDetails::slotId) != entries.end())
            continue;
        CurrentEmoteDetails entry = slot;
        if (deck.Holds(entry.emoteId.stringId)) {
            // Say the full deck has A, B and C in slots 0, 1 and 2, and the stored one has only B
            // in slot 0. Slot 1 would get B, which is taken, so it gets A, the first emote not
            // held; slot 2 then gets its own C.
            const auto free = std::ranges::find_if(
                full.curreEmoteDack,
                [&](const CurrentEmoteDetails& other) { return !deck.Holds(other.emoteId.stringId); });
            if (free != full.curreEmoteDack.end())
                entry.emoteId = free->emoteId;
        }
        // Added at once, so that Holds counts this emote for the slots that follow.
        entries.push_back(entry);
    }
    // The missing slots were added at the end, so the deck is put back in slot order.
    std::ranges::stable_sort(entries, {}, &CurrentEmoteDetails::slotId);
}

}  // namespace

void PlayerProfileManager::Init() {
    profileDataSO.Init();
    LoadPlayerData();
    // The badge is searched for rather than required, so the profile also loads where there is
    // none.
    if (const auto badge = FindObjectFromLibrary<PlayerProfileButton>())
        badge->SetView();
}

void PlayerProfileManager::LoadPlayerData() {
    LogWhetherStored("_PROFILE_PLAYER_DATA", kPrefsKey);
    if (const std::optional<PlayerData> stored = GetPlayerDataPrefs()) {
        playerData = *stored;
        CheckForOldEmoteData();
    } else {
        playerData = Utility::DeserializeObject<PlayerData>(defaultPlayerData);
        MakeNewPlayerOwn(playerData);
        SavePlayerData();
    }
    // Comes after both branches, since either of them may have just set the avatar id.
    currentSelectedData = profileDataSO.GetAvatarData(playerData.avatarId);
}

// Two new players who meet should not both have the default name, avatar and country. The name is a word
// from each list, in letters only as a typed name must be, and the avatar one of the free ones, picked by the
// device's own id, so that they differ from device to device and take nothing from the game's random draws;
// they are stored at once, so they are picked once. The country follows the system's locale, and a locale
// that names none gives no flag.
void PlayerProfileManager::MakeNewPlayerOwn(PlayerData& record) const {
    std::uint64_t pick = 14695981039346656037u;  // FNV-1a
    // The cast keeps a byte above 127 from being sign-extended where char is signed, which would
    // change the upper bits of the hash. The product is meant to wrap at 64 bits, as unsigned
    // arithmetic does.
    for (const char letter : Device().system.GetDeviceId())
        pick = (pick ^ static_cast<unsigned char>(letter)) * 1099511628211u;
    const auto& [starts, ends] = newPlayerNames;
    if (!starts.empty() && !ends.empty()) {
        // With 10 starts and 5 ends, a pick of 237 takes starts[7] and, from 23 % 5, ends[3].
        // Dividing by the first size keeps the second word from depending on the same digits as
        // the first.
        const std::string named = starts[pick % starts.size()] + ends[pick / starts.size() % ends.size()];
        // Counts bytes, which are never fewer than the letters. A name that is too long is dropped
        // and the default one stays.
        if (std::ssize(named) <= maxPlayerNameLength)
            record.playerName = named;
    }
    std::vector<const AvatarData*> free;
    for (const AvatarData& avatar : profileDataSO.GetAvatarsDataSO().avatarsData) {
        // An avatar without purchase data is passed over, not taken as free.
        if (avatar.purchaseData && avatar.purchaseData->purchaseType == PurchaseType::Free)
            free.push_back(&avatar);
    }
    // The name took the low part of the pick.
    if (!free.empty())
        record.avatarId = free[(pick >> 32) % free.size()]->avatarId.stringId;
    const CountryDetails* country = countrySO.FindByRegion(Device().system.GetRegion());
    // Written in either case, so that the country of the default record does not stay.
    record.currentSelectedCountry = country ? country->countryName : "";
}

// Earlier versions kept the emote deck under a key of its own.
void PlayerProfileManager::CheckForOldEmoteData() {
    LogWhetherStored("OLD_EMOTES_CARD_DATA", Constants::OLD_EMOTES_CARD_DATA);
    auto& deck = playerData.currentEmotesData;
    if (const auto oldDeck =
            LoadStoredRecord<CollectionSystem::CurrentEmotesData>(Constants::OLD_EMOTES_CARD_DATA)) {
        deck = oldDeck;
        // Saved before the old key is deleted below, so that the deck is in the profile before its
        // other copy goes.
        SavePlayerData();
    }
    // If the key stayed, the old deck would replace the player's later choices at the next load.
    Prefs().DeleteKey(Constants::OLD_EMOTES_CARD_DATA);
    const auto defaultDeck = Utility::DeserializeObject<PlayerData>(defaultPlayerData).currentEmotesData;
    if (!deck || deck->curreEmoteDack.empty())
        deck = defaultDeck;
    // What is filled in here is not saved at once. It goes out with the next save, and until then
    // each load works it out again in the same way.
    if (deck && defaultDeck)
        FillDeckToSlots(*deck, *defaultDeck);
}

std::optional<PlayerData> PlayerProfileManager::GetPlayerDataPrefs() const {
    std::optional<PlayerData> stored = LoadStoredRecord<PlayerData>(kPrefsKey);
    // A record with neither an id nor figures is set aside, and LoadPlayerData then makes a new
    // one. Either of the two is enough for it to count as a profile.
    if (stored && stored->id.empty() && stored->playerStats.empty()) {
        SetAsideStoredRecord(kPrefsKey, "it is not a profile");
        return std::nullopt;
    }
    return stored;
}

void PlayerProfileManager::SetPlayerDataPrefs(const PlayerData& record) {
    // Raised before the write, so a listener gets the new record while the preferences still hold
    // the old one. A listener that saves the profile would raise the event again.
    EventManager::RaiseOnPlayerProfileUpdate(record);
    Prefs().SetString(kPrefsKey, Utility::SerializePlainRecord(record));
}

void PlayerProfileManager::GetJson() {
    defaultPlayerData = Utility::SerializeObject(_defaultPlayerData);
}

void PlayerProfileManager::LoadJsonData() {
    _defaultPlayerData = Utility::DeserializeObject<PlayerData>(defaultPlayerData);
}

// The field has to be one of playerData, since that is the record saved here.
void PlayerProfileManager::SetText(std::string& field, const std::string& text) {
    field = text;
    SavePlayerData();
}

void PlayerProfileManager::SetValueInPlayerStats(PlayerStatsTypes kind, int value) {
    for (PlayerStats& entry : playerData.playerStats) {
        if (entry.playerStatsType == kind)
            entry.StatsAmount = value;
    }
    SavePlayerData();
}

// A negative value subtracts, which is how SubstractValueInPlayerStats works. The sum is not
// clamped.
void PlayerProfileManager::AddValueInPlayerStats(PlayerStatsTypes kind, int value) {
    for (PlayerStats& entry : playerData.playerStats) {
        if (entry.playerStatsType == kind)
            entry.StatsAmount += value;
    }
    SavePlayerData();
}

void PlayerProfileManager::AddLeaderBoardStats(LeaderBoardStatsTypes kind, int value) {
    const std::string name = NameOf(kind);
    auto& events = NewLeaderboard::Leaderboards();
    if (!events.IsEventTimeActive(name))
        return;
    // The current figure is read after this call, so that a change the call makes to it is taken
    // into account.
    events.JoinBeforeCounting(name);
    playerData.SetLeaderBoardStats(name, playerData.GetLeaderBoardStatsById(name) + value);
}

void PlayerProfileManager::ResetLeaderBoardEventStat(std::string_view statisticName) {
    playerData.SetLeaderBoardStats(statisticName, 0);
    // Unsaved, the old score would come back after a restart and count in the next event.
    SavePlayerData();
}

std::string PlayerProfileManager::GetWinRate() const {
    // In 64 bits, because won * 100 would overflow an int from 21,474,837 wins on.
    const std::int64_t won = GetPlayerStatsValue(PlayerStatsTypes::GamesWon);
    const int played = GetPlayerStatsValue(PlayerStatsTypes::TotalGamesPlayed);
    // Whole percent, rounded down: 2 wins in 3 games give 66%. Without a game it is 0%, which also
    // avoids a division by zero.
    return std::to_string(played == 0 ? 0 : won * 100 / played) + "%";
}

void PlayerProfileManager::SetOtherDataInPlayerData() {
    using namespace CollectionSystem;
    playerData.activeBoardId = InHome<BoardHandler>().GetCurrentBoardData().activeBoardComponentId.stringId;
    playerData.activeTokenId = InHome<TokenHandler>().GetCurrentTokenData().activeCardID.stringId;
    playerData.activeDiceId = InHome<DiceHandler>().GetCurrentDiceData().activeCardID.stringId;
    // Kept last because it saves, and so stores the three ids set above as well.
    SetValueInPlayerStats(PlayerStatsTypes::currentGold, Dadova::Wallet().GetRewardValue(Dadova::kCoin));
}

// More than a getter: it refreshes the record, saves it and thereby raises the update event. The
// result refers to the live record, so a caller's changes land in the profile.
PlayerData& PlayerProfileManager::GetPlayerData() {
    SetOtherDataInPlayerData();
    return playerData;
}

// Ownership is a count in the wallet under the item's id. Frames use the same method, so a frame
// and an avatar must not share an id, or buying one would give both.
void PlayerProfileManager::PurchaseAvatar(IdText id) {
    Dadova::Wallet().AddRewardValue(id, 1);
}

bool PlayerProfileManager::IsAvatarPurchased(IdText id) const {
    return Dadova::Wallet().GetRewardValue(id) > 0;
}

Sprite PlayerProfileManager::GetFrameMaskImage(IdText id) const {
    const FrameData* frame = profileDataSO.GetFrameData(id);
    return frame ? frame->itemMaskSprite : Sprite();
}

// One list serves both directions, so that what is subscribed on enabling is also unsubscribed on
// disabling. A new handler needs one line here.
void PlayerProfileManager::Listen(bool listening) {
    const auto listen = [&](auto& event, auto handler) {
        listening ? event->Subscribe(Bind(*this, handler)) : event->Unsubscribe(Bind(*this, handler));
    };
    listen(EventManager::onGameWon, &PlayerProfileManager::OnGameWon);
    listen(EventManager::onTwoPlayerGameWon, &PlayerProfileManager::OnTwoPlayerGameWon);
    listen(EventManager::onFourPlayerGameWon, &PlayerProfileManager::OnFourPlayerGameWon);
    listen(EventManager::onTeamGameWon, &PlayerProfileManager::OnTeamGameWon);
    listen(EventManager::onGameLost, &PlayerProfileManager::ResetWinStreak);
    listen(EventManager::onGamePlayed, &PlayerProfileManager::OnGamePlayed);
    listen(EventManager::onKillPawn, &PlayerProfileManager::OnKillPawn);
    listen(EventManager::onPawnReachHome, &PlayerProfileManager::OnPawnReachHome);
    listen(EventManager::onCoinEarned, &PlayerProfileManager::OnMoneyEarned);
}

void PlayerProfileManager::OnGameWon() {
    // Goes first because it does not save; the calls below then store its result too.
    AddLeaderBoardStats(LeaderBoardStatsTypes::Win, 1);
    AddValueInPlayerStats(PlayerStatsTypes::GamesWon, 1);
    AddValueInPlayerStats(PlayerStatsTypes::WinStreak, 1);
}

void PlayerProfileManager::OnKillPawn() {
    AddLeaderBoardStats(LeaderBoardStatsTypes::Kill, 1);
    // No entry of playerStats changes here, so there is no other call that would save the score.
    SavePlayerData();
}

void PlayerProfileManager::OnPawnReachHome() {
    AddLeaderBoardStats(LeaderBoardStatsTypes::Goal, 1);
    SavePlayerData();
}

void PlayerProfileManager::OnMoneyEarned(int amount) {
    AddLeaderBoardStats(LeaderBoardStatsTypes::Gold, amount);
    // Adds to the lifetime total whether or not an event runs, and its save covers the event score
    // as well.
    AddValueInPlayerStats(PlayerStatsTypes::TotalEarnings, amount);
}

}  // namespace Zuvo::PlayerProfile
