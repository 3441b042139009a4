#pragma once

#include <map>
#include <random>
#include <unordered_map>

#include "rooms/service/hosted_room.h"

namespace rooms {

// The room logic of a server: it is told what its peers send and answers through them. It has no sockets.
class RoomService {
public:
    // How often Tick has to run for the time limits to hold.
    static constexpr Millis kTickInterval = 500;

    RoomService(Clock clock, std::uint64_t seed);

    void OnOpened(Peer& peer);
    // Both ignore a peer that the service has closed.
    void OnMessage(Peer& peer, std::string_view bytes);
    void OnClosed(Peer& peer);
    // Drops silent peers, and the players and rooms whose time-to-live is over.
    void Tick();

    std::size_t GetRoomCount() const { return _rooms.size(); }
    bool IsIdle() const { return _sessions.empty() && _rooms.empty(); }

private:
    struct Session {
        Peer* peer = nullptr;
        Millis lastHeard = 0;
        // Empty until the client has said hello.
        std::string userId;
        HostedRoom* room = nullptr;
        ActorNumber actor = 0;
    };

    Result Dispatch(Session& session, Request& request);
    Result Handle(Session& session, request::Hello& request);
    Result Handle(Session& session, request::Ping& request);
    Result Handle(Session& session, request::CreateRoom& request);
    Result Handle(Session& session, request::JoinRoom& request);
    Result Handle(Session& session, request::JoinRandomRoom& request);
    Result Handle(Session& session, request::LeaveRoom& request);
    Result Handle(Session& session, request::FindUser& request);
    template <class RoomRequest>
    Result Handle(Session& session, RoomRequest& request);

    Result Join(Session& session, HostedRoom& room);
    Result Rejoin(Session& session, HostedRoom& room);
    void Leave(Session& session, bool becomeInactive);
    void Drop(Peer& peer);
    std::string DrawRoomName();

    Clock _clock;
    std::mt19937_64 _random;
    std::unordered_map<Peer*, Session> _sessions;
    std::multimap<std::string, Session*> _users;
    std::map<std::string, HostedRoom> _rooms;
};

}  // namespace rooms
