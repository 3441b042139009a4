#pragma once

#include <list>
#include <map>
#include <random>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "rooms/service/hosted_room.h"
#include "rooms/service/lobby_index.h"
#include "rooms/service/quota.h"

namespace rooms {

// What the service knows of one client, from its connection to its end.
struct Session {
    Peer* peer = nullptr;
    Millis lastHeard = 0;
    // Empty until the client has said hello.
    std::string userId;
    HostedRoom* room = nullptr;
    ActorNumber actor = 0;
    // Its place among the sessions, which are kept in the order in which they were last heard from.
    std::list<Session>::iterator place;

    const std::string& GetAddress() const { return peer->GetAddress(); }
};

// The room logic of a server: it is told what its peers send and answers through them. It has no sockets.
class RoomService {
public:
    // How often Tick has to run for the time limits to hold.
    static constexpr Millis kTickInterval = 500;

    // The quotas on addresses do not bound the unlimited ones.
    RoomService(Clock clock, std::uint64_t seed, std::unordered_set<std::string> unlimitedAddresses = {});

    void OnOpened(Peer& peer);
    // Both ignore a peer that the service has closed.
    void OnMessage(Peer& peer, std::string_view bytes);
    void OnClosed(Peer& peer);
    // Drops silent peers, and the players and rooms whose time-to-live is over.
    void Tick();

    std::size_t GetRoomCount() const { return _rooms.size(); }
    bool IsIdle() const { return _sessions.empty() && _rooms.empty(); }

private:
    // Who made a room, whose quotas it counts against.
    struct Maker {
        std::string userId;
        std::string address;
        bool isNamed = false;
    };
    using Held = Ledger::Held;
    using Rate = Ledger::Rate;

    // Notes that the client was heard from now, which puts it last in the order of silence.
    void Heard(Session& session);
    // `bytes` is the request's size, which a member's share of its room is counted in.
    Result Dispatch(Session& session, Request& request, std::size_t bytes);
    // Passes on a call or an event as the bytes that it came in (`CallBytes`, `EventBytes`).
    template <typename Bytes>
    Result Forward(Session& session, const Bytes& message, std::size_t bytes);
    // Refuses a request that did not succeed, and ends a connection that cannot go on. -1 for unreadable.
    void Answer(Session& session, int type, Result result);
    Result Handle(Session& session, request::Hello& request);
    Result Handle(Session& session, request::Ping& request);
    Result Handle(Session& session, request::CreateRoom& request);
    Result Handle(Session& session, request::JoinRoom& request);
    Result Handle(Session& session, request::JoinRandomRoom& request);
    Result Handle(Session& session, request::LeaveRoom& request);
    Result Handle(Session& session, request::FindUser& request);
    template <class RoomRequest>
    Result Handle(Session& session, RoomRequest& request);

    // Ends one connection of the user, or of the newcomer's address, that holds no seat, so that a device
    // with a seat, or a newcomer to its address, finds a place; false when there is none to end. Of an
    // address, it ends one of a device with more connections than the newcomer would have if there is one,
    // and otherwise the one quiet longest.
    bool MakeRoomForDevice(const std::string& userId);
    bool MakeRoomOnAddress(const Session& newcomer);
    Result Join(Session& session, HostedRoom& room);
    Result Rejoin(Session& session, HostedRoom& room);
    void Leave(Session& session, bool becomeInactive);
    void Drop(Peer& peer);
    std::string DrawRoomName();
    void EraseRoom(std::map<std::string, HostedRoom>::iterator room);
    // Notes when the room has to be looked at again, so that a tick visits only the rooms that are due. A
    // room is due at one time only, however often it is rescheduled.
    void Schedule(HostedRoom& room);
    void Unschedule(HostedRoom& room);

    bool CanHold(const Session& session, Held what) const;
    void Hold(const std::string& userId, const std::string& address, Held what);
    void Release(const std::string& userId, const std::string& address, Held what);
    bool CanDo(const Session& session, Rate what) const;
    void Did(const Session& session, Rate what);
    // A join or creation by name that missed, counted so that nobody can try every name.
    Result RecordMiss(const Session& session, Result result);

    Clock _clock;
    std::mt19937_64 _random;
    // Oldest heard first, so that a tick finds the silent ones at the front and looks no further. The clock
    // never runs backwards, so moving a client to the back on each message keeps the order.
    std::list<Session> _sessions;
    // Keyed by each session's own user id.
    std::multimap<std::string_view, Session*> _users;
    // Outlives the rooms, which write their seats into it.
    SeatIndex _seated;
    std::map<std::string, HostedRoom> _rooms;
    std::unordered_map<std::string, Maker> _makers;
    // Room names by when they may have a player or themselves to remove, one entry for each room that can.
    std::set<std::pair<Millis, std::string>> _deadlines;
    LobbyIndex _lobby;
    Ledger _bySecret;
    Ledger _byAddress;
};

}  // namespace rooms
