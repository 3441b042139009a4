#include "online/friends/match_sync.h"

#include <algorithm>
#include <limits>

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
// Longer than the round trip of the slowest device.
constexpr double kLeaverHoldTime = 2;

}  // namespace

void MatchSync::Begin(int step, bool isResumed) {
    _isRunning = true;
    _step = step;
    _ownSteps = OwnSteps::Load(Rooms().IsInRoom() ? Rooms().GetRoom()->name : "",
                               seats->GetLocalPlayerPhotonViewId());
    // A new match owes nothing, and of a resumed one the room has all that its snapshot counts.
    _ownSteps.ForgetUpTo(isResumed ? step : std::numeric_limits<int>::max());
    _roomStep = std::max(_roomStep, step);
    _nextComparison = Time::Now() + kComparisonInterval;
}

void MatchSync::End() {
    _isRunning = false;
    _backlog.clear();
    _leavers.clear();
}

void MatchSync::PublishResult(RoomSnapshot result) {
    End();
    _ownSteps.ForgetUpTo(std::numeric_limits<int>::max());
    _result = std::move(result);
    Publish();
}

void MatchSync::QueueLeaver(rooms::ObjectId seat) {
    if (!_isRunning || std::ranges::count(_leavers, seat, &Leaver::seat) > 0)
        return;
    _leavers.push_back({seat, Time::Now() + kLeaverHoldTime});
    // This device sends nothing for now, so an undo would be paid for and never happen.
    if (MultiPlayer& active = GetActiveSeat(); seats->IsLocalPlayer(active))
        active.GetPlayerUI()->StopUndoTimer(true);
}

void MatchSync::ReleaseLeaver() {
    _backlog.push_back({_leavers.front().seat});
    _leavers.pop_front();
}

MultiPlayer& MatchSync::GetActiveSeat() const {
    return dynamic_cast<MultiPlayer&>(ActiveSeat());
}

void MatchSync::OnDisconnected(rooms::DisconnectCause) {
    seats->Suspend();
}

void MatchSync::OnJoinedRoom() {
    seats->OnRejoinedRoom();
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
    const bool endsWindow = !next.call || (next.call->name != MultiPlayer::kUndoCall &&
                                           (!seats->IsLocalPlayer(active) || next.seat == active.viewId));
    if (endsWindow && active.GetPlayerUI()->IsUndoTimerRunning())
        return active.GetPlayerUI()->StopUndoTimer(true);

    const Entry entry = std::move(_backlog.front());
    _backlog.pop_front();
    if (!entry.call) {
        // The snapshot goes out before this device's next step, so that the others take the leaver off first.
        _isRemovingLeaver = true;
        seats->RemoveLeaver(entry.seat);
        _isRemovingLeaver = false;
        return PublishIfDue();
    }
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
    if (call.sender == Rooms().GetLocalPlayer()->actor)
        _ownSteps.Add(_step, call);
    RequestPublish();
    seat->ReceiveStep(call);
    return true;
}

void MatchSync::OnRoomPropertiesUpdate(rooms::ActorNumber writer, const rooms::Properties& changes) {
    if (changes.contains(StartDecision::kProperty))
        seats->OnStartDecision(writer);
    if (!changes.contains(Constants::GAME_PLAY_DATA) && !changes.contains(MatchProgress::kProperty))
        return;
    if (const auto snapshot = RoomSnapshot::Read(changes, seats->GetAgreedSettings()))
        OnSnapshot(*snapshot);
    else
        RequestPublish();
}

void MatchSync::OnSnapshot(const RoomSnapshot& snapshot) {
    const int step = snapshot.step;
    // A slower device has written over what a rejoining one needs.
    if (step < _roomStep || (_result && !snapshot.match.isGameOver))
        RequestPublish();
    _roomStep = std::max(_roomStep, step);
    if (snapshot.match.isGameOver)
        _roomEndStep = step;
    // Whatever follows this snapshot was played without the leaver.
    const auto isRemoved = [&](const Leaver& leaver) {
        const auto color = seats->GetColorIdFromPhotonViewId(leaver.seat);
        return std::ranges::count(snapshot.match.PlayerIds, color->stringId) == 0;
    };
    while (!_leavers.empty() && isRemoved(_leavers.front()))
        ReleaseLeaver();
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
    while (!_leavers.empty() && Time::Now() >= _leavers.front().releaseTime)
        ReleaseLeaver();
    PlayBacklog();
    if (!_isRunning)
        return;
    _ownSteps.ForgetUpTo(_roomStep);
    ResendOwnStep();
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
// The room went on from where it last heard of this device. A step that the device made after that is sent
// as it was made, unless the room has taken another in its place: then the room's stands.
void MatchSync::ResendOwnStep() {
    const OwnStep* own = _ownSteps.FindAfter(_step);
    if (!own || !IsCaughtUp())
        return;
    MultiPlayer& active = GetActiveSeat();
    if (!Rooms().IsInRoom() || !active.IsAtRest())
        return;
    rooms::Value::List arguments(own->arguments.begin(), own->arguments.end());
    if (active.viewId != own->seat || !active.IsAllowed(own->name, arguments)) {
        Log::Warning("A step that this device made no longer fits the room's match, and is dropped");
        return _ownSteps.ForgetUpTo(std::numeric_limits<int>::max());
    }
    if (Rooms().Controls(active.viewId))
        active.Resend(own->name, arguments);
}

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

void MatchSync::PublishIfDue() {
    if (_isPublishDue && (_result || (_isRunning && _roomStep <= _step)))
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
