#include "online/friends/match_sync.h"

#include <algorithm>

#include "engine/core/time.h"
#include "match/lookup.h"
#include "online/connection/connection_manager.h"
#include "online/friends/multi_player.h"
#include "online/friends/multi_player_manager.h"
#include "screens/match/base_player_ui.h"

namespace Zuvo::Dadova {
namespace {

// An honest device is never more than a few steps ahead.
constexpr std::size_t kLongestBacklog = 256;
// Longer than any step takes to come to rest on a slow device.
constexpr double kComparisonInterval = 4;

}  // namespace

void MatchSync::Begin(int step) {
    _isRunning = true;
    _step = step;
    _roomStep = std::max(_roomStep, step);
    _nextComparison = Time::Now() + kComparisonInterval;
}

void MatchSync::End() {
    _isRunning = false;
    _backlog.clear();
}

void MatchSync::PublishResult(RoomSnapshot result) {
    End();
    _result = std::move(result);
    Publish();
}

void MatchSync::QueueLeaver(rooms::ObjectId seat) {
    const auto isQueued = [seat](const Entry& entry) { return entry.seat == seat && !entry.call; };
    if (_isRunning && std::ranges::none_of(_backlog, isQueued))
        _backlog.push_back({seat});
}

MultiPlayer& MatchSync::GetActiveSeat() const {
    return dynamic_cast<MultiPlayer&>(ActiveSeat());
}

void MatchSync::OnDisconnected(rooms::DisconnectCause) {
    seats->Suspend();
}

void MatchSync::OnJoinedRoom() {
    seats->CollectSeats();
}

void MatchSync::OnObjectCreated(const rooms::NetworkObject&) {
    seats->CollectSeats();
}

void MatchSync::OnObjectDestroyed(rooms::ObjectId) {
    seats->OnPlayerLeft();
}

void MatchSync::OnRemoteCall(const rooms::RemoteCall& call) {
    MultiPlayer* seat = seats->FindSeat(call.object);
    if (!seat || !Rooms().IsInRoom())
        return;
    if (!MultiPlayer::IsStep(call.name))
        return seat->ReceiveRemark(call);
    // A device that is still loading misses the step, and finds it in the snapshot.
    if (!_isRunning)
        return;
    if (call.sender == Rooms().GetLocalPlayer()->actor) {
        Play(call);
    } else if (_backlog.size() < kLongestBacklog) {
        _backlog.push_back({call.object, call});
        PlayBacklog();
    }
}

void MatchSync::PlayBacklog() {
    while (_isRunning && !_backlog.empty() && GetActiveSeat().IsAtRest())
        PlayNext();
}

void MatchSync::PlayNext() {
    // Whatever comes instead of an undo shows that the other device's undo window has closed.
    MultiPlayer& active = GetActiveSeat();
    const Entry& next = _backlog.front();
    if (next.call && next.call->name != MultiPlayer::kUndoCall && active.GetPlayerUI()->IsUndoTimerRunning() &&
        (!seats->IsLocalPlayer(active) || next.seat == active.viewId))
        return active.GetPlayerUI()->StopUndoTimer(true);

    const Entry entry = std::move(_backlog.front());
    _backlog.pop_front();
    if (!entry.call)
        return seats->RemoveLeaver(entry.seat);
    // Should the sender be right, its snapshot will show this device to be out of step.
    if (Play(*entry.call))
        _roomStep = std::max(_roomStep, _step);
    else
        Log::Warning("A remote call that the rules do not allow was ignored");
}

bool MatchSync::Play(const rooms::RemoteCall& call) {
    MultiPlayer* seat = seats->FindSeat(call.object);
    if (!seat || !seat->IsAllowed(call.name, call.arguments))
        return false;
    ++_step;
    _hasInsisted = false;
    RequestPublish();
    seat->ReceiveStep(call);
    return true;
}

void MatchSync::OnRoomPropertiesUpdate(rooms::ActorNumber, const rooms::Properties& changes) {
    if (!changes.contains(Constants::GAME_PLAY_DATA) && !changes.contains(MatchProgress::kProperty))
        return;
    if (const auto snapshot = RoomSnapshot::Read(changes, seats->GetAgreedSettings()))
        OnSnapshot(*snapshot);
    else
        RequestPublish();
}

void MatchSync::OnSnapshot(const RoomSnapshot& snapshot) {
    const int step = snapshot.progress.step;
    // A slower device has written over what a rejoining one needs.
    if (step < _roomStep || (_result && !snapshot.match.isGameOver))
        RequestPublish();
    _roomStep = std::max(_roomStep, step);
    if (snapshot.match.isGameOver)
        _roomEndStep = step;
    if (!IsCaughtUp() || step != _step || snapshot.match.isRolled)
        return;
    if (MultiPlayer& active = GetActiveSeat(); !seats->IsLocalPlayer(active))
        active.GetPlayerUI()->StopUndoTimer(true);
}

void MatchSync::OnPlayerEnteredRoom(const rooms::Player&) {
    if (_isRunning || _result)
        seats->PublishSeatRecords();
    RequestPublish();
}

void MatchSync::OnUpdate() {
    PlayBacklog();
    if (!_isRunning)
        return;
    const MultiPlayer& active = GetActiveSeat();
    if (_backlog.empty() && _roomStep > _step)
        Resynchronise();
    else if (_isPublishDue || !active.IsAtRest() || active.GetPlayerUI()->IsUndoTimerRunning())
        _nextComparison = Time::Now() + kComparisonInterval;
    else if (Time::Now() >= _nextComparison)
        CompareWithRoom();
}

// Devices can part ways without a step, as when a leaver's blockade goes a moment apart on each. Each then
// insists once; the last word stays in the room, and the others load it.
void MatchSync::CompareWithRoom() {
    _nextComparison = Time::Now() + kComparisonInterval;
    if (!Rooms().IsInRoom() || (!_roomEndStep && seats->IsGameSync()))
        _hasInsisted = false;
    else if (std::exchange(_hasInsisted, true) || _roomEndStep)
        Resynchronise();
    else
        RequestPublish();
}

void MatchSync::Resynchronise() {
    Log::Warning("This device is out of step, and loads the match from the room");
    Connection().Resynchronise();
}

void MatchSync::OnLateUpdate() {
    if (_isPublishDue && (_result || IsCaughtUp()))
        Publish();
}

void MatchSync::Publish() {
    _isPublishDue = false;
    if (_result)
        Rooms().SetRoomProperties(_result->ToProperties());
    else if (const auto snapshot = seats->TakeSnapshot(); snapshot && !_roomEndStep)
        Rooms().SetRoomProperties(snapshot->ToProperties());
}

}  // namespace Zuvo::Dadova
