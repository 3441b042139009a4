/*
 * Keeps the shared state of a friends match in the room's properties and answers the match's
 * questions about seats, colours and places. While play runs, a save only asks MatchSync to
 * publish; once the game is over, the result goes out directly and syncing ends. On a resume,
 * LoadOnlineRecord reads the snapshot back and keeps its step for Init to go on from. Several
 * lookups go from view id to record to colour, so they need the lists that the seating code fills.
 */
#include "online/friends/multi_player_manager.h"

#include <algorithm>

#include "core/event_manager.h"
#include "core/json/engine_types.h"
#include "core/stored_record.h"
#include "engine/core/time.h"
#include "match/lookup.h"
#include "match/pawns/pawn_movement_handler.h"
#include "match/results/game_over_handler.h"
#include "online/connection/connection_manager.h"
#include "online/friends/fee_record.h"
#include "online/friends/fee_shares.h"
#include "online/friends/match_sync.h"
#include "online/friends/multi_player.h"
#include "online/peer_input.h"

// What the match asks of the list, and what the list keeps in the room. Seating and leavers have files of
// their own.
namespace Zuvo::Dadova {

// A resume reads the room's snapshot against the stored settings, and Init sets them anew for a
// new match but not for a resumed one. The view id is loaded for a like reason: it tells which
// seat is this device's.
void MultiPlayerManager::OnCreate() {
    _agreedSettings = LoadStoredRecord<GameData>(kAgreedSettingsKey).value_or(GameData{});
    _localViewId = GetLocalPlayerPhotonViewId();
    lobbyCurtain->SetActive(!Connection().IsResuming());
}

void MultiPlayerManager::OnEnable() {
    EventManager::onDisconnect->Subscribe(Bind(*this, &MultiPlayerManager::Suspend));
}

void MultiPlayerManager::OnDisable() {
    EventManager::onDisconnect->Unsubscribe(Bind(*this, &MultiPlayerManager::Suspend));
}

void MultiPlayerManager::Suspend() {
    sync->End();
    Halt();
}

void MultiPlayerManager::StartFriendsGame() {
    // The decision on an earlier start that was called off goes in the same write, so that no member can take
    // it for this start's.
    Rooms().SetRoomProperties(
        {{Constants::START_GAME_SIGNAL, Utility::SerializeObject(true)}, {StartDecision::kProperty, {}}});
}

void MultiPlayerManager::OnQuitGame() {
    // Cleared first, so that CollectSeats can no longer spawn or create a seat once this device's
    // own objects are being destroyed.
    _isSeating = false;
    connectionWatch->SetActive(false);
    Suspend();
    Rooms().DestroyOwnObjects();
    Connection().LeaveRoom();
}

void MultiPlayerManager::ResetGamePlayData() {
    Connection().ClearAllMatchMakingPrefs();
}

// A roll that a move under way has used is left out by the dice state itself, until the pawn arrives.
void MultiPlayerManager::SaveGamePlayData(int) {
    if (!InScene<GameOverHandler>().IsGameOver)
        return sync->RequestPublish();
    connectionWatch->SetActive(false);
    // The snapshot takes its step from sync, so the result goes out before syncing ends. Without a
    // snapshot nothing is sent, but syncing ends all the same.
    if (auto result = TakeSnapshot())
        sync->PublishResult(std::move(*result));
    sync->End();
}

std::optional<RoomSnapshot> MultiPlayerManager::TakeSnapshot() const {
    auto match = BuildOnlineGamePlayData(kNoRoll);
    if (!match)
        return std::nullopt;
    return RoomSnapshot{std::move(*match), sync->GetStep()};
}

bool MultiPlayerManager::IsGameSync() const {
    const auto own = TakeSnapshot();
    const auto room = Rooms().IsInRoom() ? RoomSnapshot::Read(Rooms().GetRoom()->properties, _agreedSettings)
                                         : std::nullopt;
    return own && room && own->HasSameBoard(*room);
}

void MultiPlayerManager::PublishSeatRecords() const {
    Rooms().SetRoomProperties({{Constants::USER_DATAS_KEY, Utility::SerializeObject(userDataList)}});
}

std::optional<GamePlayData> MultiPlayerManager::LoadOnlineRecord() {
    // Dropped before reading, so that a failed read cannot leave an earlier step behind; Init
    // takes a missing step as a reason to abandon the resume. The caller must be in a room.
    _resumedStep.reset();
    std::optional<RoomSnapshot> snapshot = RoomSnapshot::Read(Rooms().GetRoom()->properties, _agreedSettings);
    if (!snapshot)
        return std::nullopt;
    _resumedStep = snapshot->step;
    return std::move(snapshot->match);
}

std::optional<std::vector<int>> MultiPlayerManager::GetCurrentRolls() const {
    return PeerInput::Parse<std::vector<int>>(GetRoomText(Constants::CURRENT_ROLLS));
}

int MultiPlayerManager::SharePrize(int rank, const std::vector<int>& prizes) const {
    // The count is refreshed while the room can be read, and the last one is used after that. If
    // there is none, every seat counts as paid: with four records and no count, paidSeats is 4.
    if (Rooms().IsInRoom())
        _paidSeats =
            FeeRecord::CountPaid(Rooms().GetRoom()->properties, userDataList, _agreedSettings.entryFee);
    const int seats = static_cast<int>(userDataList.size());
    const FeeShares shares{.prizes = prizes, .seats = seats, .paidSeats = _paidSeats.value_or(seats)};
    return TakesTheRest(rank) ? shares.RestFrom(rank) : shares.OfPlace(rank);
}

bool MultiPlayerManager::TakesTheRest(int rank) const {
    if (_playMode == PlayMode::Team || !InScene<GameOverHandler>().IsGameOver || rank < 0 ||
        rank >= std::ssize(winningRank) || !IsPlayerWithColorIdPresent(winningRank[rank]))
        return false;
    // Each seat still present must be ranked, and no lower than this one; an unranked seat gives a
    // negative place and fails. If the seats left hold places 0 and 2, rank 2 takes the rest,
    // while rank 0 fails because 2 is greater than 0.
    return std::ranges::all_of(GetSeats(), [&](const BasePlayer* seat) {
        const int place = GetPlayerRank(seat->GetColorId().stringId);
        return place >= 0 && place <= rank;
    });
}

// Records outlive seats: RemoveLeaver takes a leaver off playerList but leaves its entry in
// userDataList. Whatever RankUnfinishedSeats has not placed is added here in record order, and the
// rank check keeps a colour that already has a place from being added again.
void MultiPlayerManager::AddLosingPlayerInWinningRank() {
    RankUnfinishedSeats();
    for (const UserData& record : userDataList) {
        if (GetPlayerRank(record.colorID) < 0)
            winningRank.push_back(record.colorID);
    }
}

MultiPlayer* MultiPlayerManager::FindSeat(rooms::ObjectId viewId) const {
    for (const auto& seat : playerList) {
        if (auto* networked = static_cast<MultiPlayer*>(seat.Get()); networked && networked->viewId == viewId)
            return networked;
    }
    return nullptr;
}

int MultiPlayerManager::GetLocalPlayerPhotonViewId() const {
    return Prefs().GetInt(Constants::LOCAL_PLAYER_PHOTONVIEW_ID);
}

void MultiPlayerManager::SetLocalPlayerPhotonViewId(int viewId) {
    _localViewId = viewId;
    Prefs().SetInt(Constants::LOCAL_PLAYER_PHOTONVIEW_ID, viewId);
}

int MultiPlayerManager::GetLocalPlayerIndex() const {
    const auto found =
        std::ranges::find_if(playerList, [this](const auto& seat) { return seat && IsLocalPlayer(*seat); });
    return found == playerList.end() ? -1 : static_cast<int>(found - playerList.begin());
}

std::optional<ComponentId> MultiPlayerManager::GetLocalPlayerId() const {
    // Once SetColoridToPlayer has fixed the colour, it is used even without a room. Before that
    // the answer comes from the player's own room property, which RestoreSeats compares with the
    // seat record; a missing or out-of-range index gives none.
    if (_localColor || !Rooms().IsInRoom())
        return _localColor;
    const int index =
        rooms::Find(Rooms().GetLocalPlayer()->properties, Constants::PLAYER_INDEX).AsInt().value_or(-1);
    return index >= 0 && index < kColorCount ? std::optional(playerIdList[index]) : std::nullopt;
}

bool MultiPlayerManager::IsLocalPlayer(const IPlayer& seat) const {
    const auto view = seat.GetNetworkView();
    return view && view->viewId == _localViewId;
}

bool MultiPlayerManager::IsLocalPlayer(const std::string& colorId) const {
    const auto local = GetLocalPlayerId();
    return local && local->stringId == colorId;
}

// SetColoridToPlayer dereferences this result, so the view ids must be in the records first:
// Follow writes them for a new match, and a rejoin reads the records from the room.
std::optional<ComponentId> MultiPlayerManager::GetColorIdFromPhotonViewId(int viewId) const {
    const auto record = std::ranges::find(userDataList, viewId, &UserData::photonViewId);
    return record == userDataList.end() ? std::nullopt
                                        : std::optional(playerIdList.at(ColorIndex(record->colorID)));
}

const UserData* MultiPlayerManager::GetUserDataFrom(const std::string& colorId) const {
    const auto record = std::ranges::find(userDataList, colorId, &UserData::colorID);
    if (record != userDataList.end())
        return &*record;
    Log::Warning("UserData Not Found " + colorId);
    return nullptr;
}

int MultiPlayerManager::GetUiIndexFromColorId(const std::string& colorId) const {
    const auto local = GetLocalPlayerId();
    return local && ColorIndex(colorId) >= 0 ? QuarterTurns(local->stringId, colorId) : kColorCount;
}

std::optional<std::vector<int>> MultiPlayerManager::GetUiIndexes() const {
    if (!Rooms().IsInRoom())
        return std::nullopt;
    std::vector<int> indexes;
    for (const BasePlayer* seat : GetSeats())
        indexes.push_back(GetUiIndexFromColorId(seat->GetColorId().stringId));
    return indexes;
}

// Gives the colour ids, not the players' own names; DecideTeamMatch starts from it as the full
// list of colours.
std::vector<std::string> MultiPlayerManager::GetUserName() {
    return {kColorIds.begin(), kColorIds.end()};
}

std::optional<std::string> MultiPlayerManager::GetTeamMateColorIdFromColorId(
    const std::string& colorId) const {
    if (ColorIndex(colorId) < 0)
        return std::nullopt;
    return GetTeammatePlayerId(ComponentId::Of(colorId)).stringId;
}

bool MultiPlayerManager::IsPlayerWithColorIdPresent(const std::string& colorId) const {
    return std::ranges::any_of(
        GetSeats(), [&](const BasePlayer* seat) { return seat->GetColorId().stringId == colorId; });
}

bool MultiPlayerManager::IsActivePlayerRemaining() const {
    return GetActivePlayer() && IsPlayerWithColorIdPresent(GetActivePlayer()->GetColorId().stringId);
}

}  // namespace Zuvo::Dadova
