#pragma once

#include <unordered_map>

#include "rooms/protocol/messages.h"
#include "rooms/service/lobby_filter.h"
#include "rooms/service/member_share.h"
#include "rooms/service/peer.h"
#include "rooms/service/quota.h"

namespace rooms {

// How many rooms hold a seat of each user, present or away, so that a Hello tells at once whether its
// device has a seat to come back to. Keyed as compactly as the ledgers, since every player has an entry.
using SeatIndex = std::unordered_map<Ledger::Key, int, Ledger::KeyHash>;

// One room inside the service: its state, its members' connections, and what a member may do to it.
class HostedRoom {
public:
    static Result Check(const RoomOptions& options);
    HostedRoom(std::string name, const RoomOptions& options, SeatIndex& seats);
    HostedRoom(const HostedRoom&) = delete;
    HostedRoom& operator=(const HostedRoom&) = delete;
    ~HostedRoom();

    const std::string& GetName() const { return _room.name; }
    const std::string& GetLobby() const { return _lobby; }
    int GetMaxPlayers() const { return _room.settings.maxPlayers; }
    // Whether a random join may pick it: visible, open and with a free seat.
    bool IsListed() const;
    // The integer values of the properties that the lobby lists, which are all that a filter can match.
    std::map<std::string, std::int64_t> GetListedValues() const;
    // The seat of a user, present or not; 0 when there is none.
    ActorNumber FindActor(const std::string& userId) const;
    Peer* FindPeer(ActorNumber actor);

    Result CanJoin(const std::string& userId) const;
    ActorNumber Join(const std::string& userId, Peer& peer);
    void Rejoin(ActorNumber actor, Peer& peer);
    void Leave(ActorNumber actor, bool becomeInactive, Millis now);
    // Tells whether anyone was removed.
    bool RemoveExpiredPlayers(Millis now);
    bool HasExpired(Millis now) const;
    // When the next away player or the room itself may expire; none while nothing can.
    std::optional<Millis> GetNextDeadline() const;
    // When the service is to look at the room next, as it last noted.
    std::optional<Millis> GetScheduledTime() const { return _scheduledTime; }
    void SetScheduledTime(std::optional<Millis> time) { _scheduledTime = time; }

    Result Handle(ActorNumber sender, request::ChangeSettings& request);
    Result Handle(ActorNumber sender, request::SetRoomProperties& request);
    Result Handle(ActorNumber sender, request::SetPlayerProperties& request);
    Result Handle(ActorNumber sender, request::CreateObject& request);
    Result Handle(ActorNumber sender, request::DestroyObject& request);
    Result Handle(ActorNumber sender, request::Call& request);
    Result Handle(ActorNumber sender, request::RaiseEvent& request);
    // The same as handling the call that the bytes hold.
    Result Forward(ActorNumber sender, const CallBytes& call);
    Result Forward(ActorNumber sender, const EventBytes& event);

    // Whether the member may have the room send a message of that size now; it is counted when it may.
    bool TakeShare(ActorNumber sender, std::size_t bytes, Millis now);
    // Tells the sender of a request that the room did not take what stays as it was, as a refused write
    // comes back with the values that stayed.
    void TakeBack(ActorNumber sender, Request& request);

private:
    struct Seat {
        ActorNumber actor = 0;
        std::string userId;
        // None while the player is away.
        Peer* peer = nullptr;
        Millis awaySince = 0;
        MemberShare share;
    };

    Seat& GetSeat(ActorNumber actor);
    void Unindex(const std::string& userId);
    void Remove(ActorNumber actor);
    void ElectMaster();
    template <class Changed>
    Result Write(ActorNumber sender, Properties& target, Properties& changes, std::size_t mostBytes);
    void Send(ActorNumber receiver, const Notice& notice);
    void Broadcast(const Notice& notice, ActorNumber except = 0);
    void Broadcast(const Frame& frame, ActorNumber except);

    Room _room;
    std::vector<Seat> _seats;
    SeatIndex& _index;
    std::string _lobby;
    std::vector<std::string> _lobbyProperties;
    bool _publishUserIds = false;
    ActorNumber _lastActor = 0;
    Millis _lastDeparture = 0;
    std::optional<Millis> _scheduledTime;
};

}  // namespace rooms
