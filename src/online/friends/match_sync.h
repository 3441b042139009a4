#pragma once

#include <deque>

#include "online/friends/own_steps.h"
#include "online/friends/room_state.h"
#include "online/room_service.h"

namespace Zuvo::Dadova {

class MultiPlayer;
class MultiPlayerManager;

// Keeps this device's match in step with the room.
//
// Every device runs the same rules over the same steps, so it is enough to play the others' steps in the
// room's order, each once the one before it has come to rest here. The snapshots that all devices publish
// carry the number of steps played, which tells a device that is merely behind from one that is out of step.
class MatchSync : public RoomCallbacks {
public:
    Ref<MultiPlayerManager> seats;

    // Play goes on here from that step, of a new match or of one that this device resumes.
    void Begin(int step, bool isResumed);
    void End();

    int GetStep() const { return _step; }
    // Nothing is waiting to be played here, so this device may act and write.
    bool IsCaughtUp() const {
        return _isRunning && _backlog.empty() && _leavers.empty() && !_isRemovingLeaver && _roomStep <= _step;
    }
    // The room has every step that was played here.
    bool IsConfirmed() const { return _roomStep >= _step; }
    // The next step is one that this device made before it lost the room, and it goes again as it was.
    bool IsOwnStepDue() const { return _ownSteps.FindAfter(_step) != nullptr; }

    // The state at the end of this frame goes to the room.
    void RequestPublish() { _isPublishDue = true; }
    // The match has ended here; the result goes to the room at once.
    void PublishResult(RoomSnapshot result);
    // The seat is taken off the board between the same two steps on every device.
    void QueueLeaver(rooms::ObjectId seat);

    void OnUpdate() override;
    void OnLateUpdate() override { PublishIfDue(); }
    void OnDisconnected(rooms::DisconnectCause) override;
    void OnJoinedRoom() override;
    void OnObjectCreated(const rooms::NetworkObject&) override;
    void OnObjectDestroyed(rooms::ObjectId) override;
    void OnRemoteCall(const rooms::RemoteCall& call) override;
    void OnRoomPropertiesUpdate(rooms::ActorNumber writer, const rooms::Properties& changes) override;
    void OnPlayerEnteredRoom(const rooms::Player&) override;
    void OnPlayerLeftRoom(const rooms::Player&) override { RequestPublish(); }

private:
    struct Entry {
        rooms::ObjectId seat = 0;
        // None for a leaver.
        std::optional<rooms::RemoteCall> call;
    };

    // A leaver is held back until the steps that were sent before anybody knew of it have come in.
    struct Leaver {
        rooms::ObjectId seat = 0;
        double releaseTime = 0;
    };

    MultiPlayer& GetActiveSeat() const;
    void ReleaseLeaver();
    void PlayBacklog();
    void PlayNext();
    bool Play(const rooms::RemoteCall& call);
    void OnSnapshot(const RoomSnapshot& snapshot);
    void CompareWithRoom();
    void Resynchronise();
    void PublishIfDue();
    void Publish();
    void ResendOwnStep();

    bool _isRunning = false;
    int _step = 0;
    // The furthest that the room is known to have got.
    int _roomStep = 0;
    std::deque<Entry> _backlog;
    std::deque<Leaver> _leavers;
    bool _isRemovingLeaver = false;
    bool _isPublishDue = false;
    std::optional<RoomSnapshot> _result;
    // The step at which another device declared the match over.
    std::optional<int> _roomEndStep;
    double _nextComparison = 0;
    bool _hasInsisted = false;
    OwnSteps _ownSteps;
};

}  // namespace Zuvo::Dadova
