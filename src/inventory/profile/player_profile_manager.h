#pragma once

#include "core/behaviour.h"
#include "inventory/profile/player_data.h"
#include "inventory/profile/profile_catalogues.h"

namespace Zuvo::PlayerProfile {

// Owns the local player's profile, saves it at every change and counts the facts of matches into it.
class PlayerProfileManager : public CustomBehaviour {
public:
    static constexpr const char* kPrefsKey = "profilePlayerData";

    ProfileDataSO profileDataSO;
    CountrySO countrySO;
    int maxPlayerNameLength = 0;
    NewPlayerNames newPlayerNames;
    // A new player's record, as text and as its structure; GetJson and LoadJsonData turn one into the other.
    std::string defaultPlayerData;
    PlayerData _defaultPlayerData;

    // Whoever changes it in place calls SavePlayerData. It always has an emote deck.
    PlayerData playerData;
    // The catalogue item last picked on the profile screen.
    const BaseItemData* currentSelectedData = nullptr;

    void Init();
    void LoadPlayerData();
    std::optional<PlayerData> GetPlayerDataPrefs() const;
    void SetPlayerDataPrefs(const PlayerData& record);
    void SavePlayerData() { SetPlayerDataPrefs(playerData); }
    void GetJson();
    void LoadJsonData();

    void SetPlayerName(const std::string& name) { SetText(playerData.playerName, name); }
    void SetAvatarId(const std::string& id) { SetText(playerData.avatarId, id); }
    void SetFrameId(const std::string& id) { SetText(playerData.frameId, id); }
    void SetActiveDice(const std::string& id) { SetText(playerData.activeDiceId, id); }
    void SetActiveToken(const std::string& id) { SetText(playerData.activeTokenId, id); }
    void SetActiveBoard(const std::string& id) { SetText(playerData.activeBoardId, id); }
    void SetCurrentCountry(const std::string& name) { SetText(playerData.currentSelectedCountry, name); }

    int GetPlayerStatsValue(PlayerStatsTypes kind) const { return playerData.GetPlayerStatsValue(kind); }
    void SetValueInPlayerStats(PlayerStatsTypes kind, int value);
    void AddValueInPlayerStats(PlayerStatsTypes kind, int value);
    void SubstractValueInPlayerStats(PlayerStatsTypes kind, int value) {
        AddValueInPlayerStats(kind, -value);
    }
    // Counts only while a leaderboard event of that kind runs. Does not save.
    void AddLeaderBoardStats(LeaderBoardStatsTypes kind, int value);
    void ResetLeaderBoardEventStat(std::string_view statisticName);
    std::string GetWinRate() const;

    // Copies the coin balance and the selected dice, token and board into the record.
    void SetOtherDataInPlayerData();
    // The record as others are to see it.
    PlayerData& GetPlayerData();

    void PurchaseAvatar(IdText id);
    void PurchaseFrame(IdText id) { PurchaseAvatar(id); }
    bool IsAvatarPurchased(IdText id) const;
    bool IsFramePurchased(IdText id) const { return IsAvatarPurchased(id); }

    // No picture for an id or a name that the catalogues lack.
    Sprite GetAvatarImage(IdText id) const { return profileDataSO.GetAvatarImage(id); }
    Sprite GetFrameImage(IdText id) const { return profileDataSO.GetFrameImage(id); }
    Sprite GetFrameMaskImage(IdText id) const;
    Sprite GetCountrySprite(IdText name) const { return countrySO.GetCountrySpriteByCountryName(name); }

    ExecutionOrder GetExecutionOrder() const override { return ExecutionOrder::Services; }
    void OnCreate() override { Init(); }
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }

private:
    void SetText(std::string& field, const std::string& text);
    void CheckForOldEmoteData();
    void MakeNewPlayerOwn(PlayerData& record) const;
    void Listen(bool listening);

    void OnGameWon();
    void OnTwoPlayerGameWon() { AddValueInPlayerStats(PlayerStatsTypes::TwoPlayerWins, 1); }
    void OnFourPlayerGameWon() { AddValueInPlayerStats(PlayerStatsTypes::FourPlayerWins, 1); }
    void OnTeamGameWon() { AddValueInPlayerStats(PlayerStatsTypes::TeamWins, 1); }
    void ResetWinStreak() { SetValueInPlayerStats(PlayerStatsTypes::WinStreak, 0); }
    void OnGamePlayed() { AddValueInPlayerStats(PlayerStatsTypes::TotalGamesPlayed, 1); }
    void OnKillPawn();
    void OnPawnReachHome();
    void OnMoneyEarned(int amount);
};

}  // namespace Zuvo::PlayerProfile
