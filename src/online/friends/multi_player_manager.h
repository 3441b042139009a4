#pragma once

#include "match/seats/base_player_manager.h"
#include "online/friends/room_state.h"
#include "rooms/room.h"

namespace Zuvo::Dadova {

class MatchSync;
class MultiPlayer;

// The seat list of a match with friends. Every device runs its own, and none is in charge.
class MultiPlayerManager : public BasePlayerManager {
public:
    // The settings that this device paid for. A snapshot with others is not this match's.
    static constexpr const char* kAgreedSettingsKey = "FriendsMatchSettings";
    // From the start signal, or from becoming the master client while the seats come: a seat that has not
    // come by then belongs to a player whose link has gone, and the master calls the start off.
    static constexpr double kSeatArrivalTime = 15;

    Template<MultiPlayer> seatTemplate;
    Ref<MatchSync> sync;
    // Both are hidden until play begins.
    Ref<Node> controls;
    Ref<Node> connectionWatch;
    // Hides the empty board behind the lobby.
    Ref<Node> lobbyCurtain;

    void StartFriendsGame();
    // While a new match is being seated: gives every seat object of the room its seat, and follows the
    // room's decision on the start once there is one.
    void CollectSeats();
    // From the start signal until the room's decision on it has been followed here.
    bool IsSeating() const { return _isSeating; }
    // The room holds a new start decision from that writer.
    void OnStartDecision(rooms::ActorNumber writer);
    // The room's own state has come in again after the link was back.
    void OnRejoinedRoom();
    void RemoveLeaver(rooms::ObjectId viewId);
    MultiPlayer* FindSeat(rooms::ObjectId viewId) const;
    // None while the match is not running.
    std::optional<RoomSnapshot> TakeSnapshot() const;
    void PublishSeatRecords() const;
    const GameData& GetAgreedSettings() const { return _agreedSettings; }
    // Whether the room's snapshot shows this device's board.
    bool IsGameSync() const;
    // Stops the match here until it is loaded again.
    void Suspend();

    int GetLocalPlayerPhotonViewId() const;
    void SetLocalPlayerPhotonViewId(int viewId);
    int GetLocalPlayerIndex() const;
    std::optional<ComponentId> GetColorIdFromPhotonViewId(int viewId) const;
    const UserData* GetUserDataFrom(const std::string& colorId) const;
    int GetUiIndexFromColorId(const std::string& colorId) const;
    std::optional<std::vector<int>> GetUiIndexes() const;
    static std::vector<std::string> GetUserName();
    std::optional<std::string> GetTeamMateColorIdFromColorId(const std::string& colorId) const;
    bool IsPlayerWithColorIdPresent(const std::string& colorId) const;
    bool IsActivePlayerRemaining() const;

    using BasePlayerManager::Init;
    void Init(PlayMode playMode) override;
    void AddPlayer(BasePlayer& player) override;
    void OnPlayerLeft() override;
    void OnQuitGame() override;
    void SaveGamePlayData(int usedRoll) override;
    void SaveCurrentRolls(int usedRoll) override { SaveGamePlayData(usedRoll); }
    std::optional<std::vector<int>> GetCurrentRolls() const override;
    // The room's snapshot, read once for the whole resume: its record is the one that the dice, the rules and
    // the seats restore, and its step is the one that play goes on from.
    std::optional<GamePlayData> LoadOnlineRecord() override;
    void ResetGamePlayData() override;
    void AddLosingPlayerInWinningRank() override;
    // From the fees that the room recorded: a seat that the match started with but that never paid adds
    // nothing.
    int SharePrize(int rank, const std::vector<int>& prizes) const override;
    std::optional<ComponentId> GetLocalPlayerId() const override;
    bool IsLocalPlayer(const IPlayer& seat) const override;
    bool IsLocalPlayer(const std::string& colorId) const override;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateSeat(rooms::ObjectId viewId);
    void SpawnPlayer();
    bool LoadUserData();
    void CheckForEnoughPlayer();
    // The master client's part: it decides once whether every seat came in time.
    Task WatchSeating();
    void Decide(bool isStarted);
    void Follow(const StartDecision& decision);
    // The others began while this device was away: it pays as they did, and loads the match from the room.
    void JoinStartedMatch();
    // Nobody has paid yet, so the seats are taken away and the players wait in the lobby again.
    void GiveUpSeating(const StartDecision& decision);
    void SyncPlayerList();
    void SetColoridToPlayer();
    bool RestoreSeats(const GamePlayData& match);
    // From the match's first step, or from the room's snapshot that it resumes, whose record the seats
    // restore their flags from (BasePlayer::RestoreFlags) as every kind of match does.
    void InitPlayers(int step);
    void CheckForLocalPlayerReward();
    void DecideTeamMatch();
    void GoOnWithoutLeaver(bool wasActive);
    bool EndIfDecided();
    // The seat at that place is the last one still at the board, and the match is over.
    bool TakesTheRest(int rank) const;

    PlayMode _playMode = PlayMode::None;
    GameData _agreedSettings;
    bool _isSeating = false;
    // The master's decision has not come back from the room yet, and nobody follows it before it has.
    bool _awaitsOwnDecision = false;
    // False once another member than the master has written a decision, until the master writes one.
    bool _isRoomDecisionTrusted = true;
    TaskHandle _seatingWatch;
    // Known once seated, and still known when the connection is gone.
    std::optional<ComponentId> _localColor;
    int _localViewId = 0;
    // Of the snapshot that LoadOnlineRecord read, until the seats have been restored from it.
    std::optional<int> _resumedStep;
    // As the room last held it; none for a room that does not record fees.
    mutable std::optional<int> _paidSeats;
};

}  // namespace Zuvo::Dadova
