#pragma once

#include "match/seats/base_player_manager.h"

namespace Zuvo::Dadova {

// The seat list of public and team matches, in which every opponent is a bot. The whole match is kept in
// the preference store after every step, so that it survives a kill of the app.
class FakePlayerManager : public BasePlayerManager {
public:
    Template<BasePlayer> fakePlayerTemplate;
    // The range of the wait for each opponent, in seconds.
    float fakeMMMinTime = 0;
    float fakeMMMaxTime = 0;
    // Activated when play begins.
    Ref<Node> controls;

    using BasePlayerManager::Init;
    // For a new match, a rematch or a resume.
    void Init(PlayMode playMode) override;

    std::optional<ComponentId> GetLocalPlayerId() const override;
    bool IsLocalPlayer(const IPlayer& player) const override {
        return IsLocalPlayer(player.GetColorId().stringId);
    }
    bool IsLocalPlayer(const std::string& colorId) const override {
        return colorId == GetLocalPlayerColorId();
    }
    std::vector<ComponentId> GetAllPlayerId() const;

    void SaveGamePlayData(int usedRoll) override;
    std::optional<GamePlayData> LoadOnlineRecord() override;
    void ResetGamePlayData() override;
    void AddLosingPlayerInWinningRank() override { RankUnfinishedSeats(); }
    void OnQuitGame() override;

    std::string GetLocalPlayerColorId() const;
    void SetLocalPlayerColorId(const std::string& colorId);
    std::string GetUserDatasPrefs() const;
    void SetUserDatasPrefs(const std::string& text);

    void ResetPlayerPath();

private:
    std::vector<std::string> GetSeatColors() const;
    void SpawnPlayer();
    void CheckForEnoughPlayer();
    // False when the stored match does not fit this table.
    bool RestoreUserData();
    void SetUserData();
    std::vector<UserData> GetPreviousOpponents() const;
    Task DoFakeMatchMaking();
    void InitPlayers();
    void CheckForLocalPlayerReward();

    PlayMode _playMode = PlayMode::None;
    // Kept here as well, since showing the result clears the stored one.
    std::string _localColor;
    TaskHandle _reveal;
    bool _hasStarted = false;
    bool _hasQuit = false;
};

}  // namespace Zuvo::Dadova
