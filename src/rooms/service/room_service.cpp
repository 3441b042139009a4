#include "rooms/service/room_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "rooms/identity.h"
#include "rooms/protocol/limits.h"

namespace rooms {
namespace {

void Send(Peer& peer, const Notice& notice) {
    peer.Send(std::make_shared<const std::string>(Encode(notice)));
}

}  // namespace

RoomService::RoomService(Clock clock, std::uint64_t seed) : _clock(std::move(clock)), _random(seed) {}

void RoomService::OnOpened(Peer& peer) {
    _sessions[&peer] = {.peer = &peer, .lastHeard = _clock()};
}

void RoomService::OnMessage(Peer& peer, std::string_view bytes) {
    const auto found = _sessions.find(&peer);
    if (found == _sessions.end())
        return;
    Session& session = found->second;
    session.lastHeard = _clock();

    std::optional<Request> request = DecodeRequest(bytes);
    const Result result = request ? Dispatch(session, *request) : Result::Malformed;
    if (result == Result::Ok)
        return;
    Send(peer, notice::Refused{request ? static_cast<int>(request->index()) : -1, result});
    if (!request || session.userId.empty())
        Drop(peer);
}

void RoomService::OnClosed(Peer& peer) {
    const auto found = _sessions.find(&peer);
    if (found == _sessions.end())
        return;
    Session& session = found->second;
    if (session.room)
        Leave(session, true);
    auto [user, end] = _users.equal_range(session.userId);
    user = std::find_if(user, end, [&](const auto& entry) { return entry.second == &session; });
    if (user != end)
        _users.erase(user);
    _sessions.erase(found);
}

void RoomService::Tick() {
    const Millis now = _clock();
    // Ordered by user, not by address, so that a run on a virtual clock repeats exactly.
    std::multimap<std::string, Peer*> silent;
    for (const auto& [peer, session] : _sessions) {
        if (now - session.lastHeard >= limits::kSilence)
            silent.emplace(session.userId, peer);
    }
    for (const auto& [userId, peer] : silent)
        Drop(*peer);

    for (auto room = _rooms.begin(); room != _rooms.end();) {
        room->second.RemoveExpiredPlayers(now);
        room = room->second.HasExpired(now) ? _rooms.erase(room) : std::next(room);
    }
}

template <class RoomRequest>
Result RoomService::Handle(Session& session, RoomRequest& request) {
    return session.room ? session.room->Handle(session.actor, request) : Result::OutOfPlace;
}

Result RoomService::Dispatch(Session& session, Request& request) {
    if (session.userId.empty() != std::holds_alternative<request::Hello>(request))
        return Result::OutOfPlace;
    return std::visit([&](auto& message) { return Handle(session, message); }, request);
}

Result RoomService::Handle(Session& session, request::Hello& request) {
    if (request.version != kProtocolVersion)
        return Result::WrongVersion;
    const std::string userId = DeriveUserId(request.secret);
    if (request.secret.size() < limits::kShortestSecret ||
        (!request.userId.empty() && request.userId != userId))
        return Result::NotAuthorised;
    session.userId = userId;
    _users.emplace(userId, &session);
    Send(*session.peer, notice::Welcome{userId, session.lastHeard});
    return Result::Ok;
}

Result RoomService::Handle(Session& session, request::Ping& request) {
    Send(*session.peer, notice::Pong{request.sentAt, session.lastHeard});
    return Result::Ok;
}

Result RoomService::Handle(Session& session, request::CreateRoom& request) {
    if (session.room)
        return Result::OutOfPlace;
    if (request.name.size() > limits::kNameBytes || _rooms.size() >= limits::kRooms)
        return Result::LimitExceeded;
    if (const Result result = HostedRoom::Check(request.options); result != Result::Ok)
        return result;
    const std::string name = request.name.empty() ? DrawRoomName() : request.name;
    const auto [entry, isNew] = _rooms.try_emplace(name, name, request.options);
    if (!isNew)
        return Result::NameInUse;
    // The creator gets in even when the room starts closed.
    session.room = &entry->second;
    session.actor = session.room->Join(session.userId, *session.peer);
    return Result::Ok;
}

Result RoomService::Handle(Session& session, request::JoinRoom& request) {
    if (session.room)
        return Result::OutOfPlace;
    const auto found = _rooms.find(request.name);
    if (found == _rooms.end())
        return Result::RoomDoesNotExist;
    return request.isRejoin ? Rejoin(session, found->second) : Join(session, found->second);
}

Result RoomService::Handle(Session& session, request::JoinRandomRoom& request) {
    if (session.room)
        return Result::OutOfPlace;
    const auto filter = ParseLobbyFilter(request.filter);
    if (!filter)
        return Result::BadFilter;
    std::vector<HostedRoom*> matches;
    for (auto& [name, room] : _rooms) {
        if (room.Matches(request, *filter) && room.CanJoin(session.userId) == Result::Ok)
            matches.push_back(&room);
    }
    if (matches.empty())
        return Result::NoMatchFound;
    return Join(session, *matches[_random() % matches.size()]);
}

Result RoomService::Handle(Session& session, request::LeaveRoom& request) {
    if (!session.room)
        return Result::OutOfPlace;
    Leave(session, request.becomeInactive);
    Send(*session.peer, notice::Left{});
    return Result::Ok;
}

Result RoomService::Handle(Session& session, request::FindUser& request) {
    notice::UserFound answer{request.userId};
    for (auto [user, end] = _users.equal_range(request.userId); user != end; ++user) {
        answer.isOnline = true;
        if (const HostedRoom* room = user->second->room)
            answer.roomName = room->GetName();
    }
    Send(*session.peer, answer);
    return Result::Ok;
}

Result RoomService::Join(Session& session, HostedRoom& room) {
    if (const Result result = room.CanJoin(session.userId); result != Result::Ok)
        return result;
    session.room = &room;
    session.actor = room.Join(session.userId, *session.peer);
    return Result::Ok;
}

Result RoomService::Rejoin(Session& session, HostedRoom& room) {
    const ActorNumber actor = room.FindActor(session.userId);
    if (actor == 0)
        return Result::RejoinerNotFound;
    // The user may be back before the old connection is known to be dead. The seat passes straight over.
    if (Peer* stale = room.FindPeer(actor)) {
        _sessions.at(stale).room = nullptr;
        Drop(*stale);
    }
    session.room = &room;
    session.actor = actor;
    room.Rejoin(actor, *session.peer);
    return Result::Ok;
}

void RoomService::Leave(Session& session, bool becomeInactive) {
    HostedRoom& room = *std::exchange(session.room, nullptr);
    const Millis now = _clock();
    room.Leave(session.actor, becomeInactive, now);
    if (room.HasExpired(now))
        _rooms.erase(_rooms.find(room.GetName()));
}

void RoomService::Drop(Peer& peer) {
    OnClosed(peer);
    peer.Close();
}

std::string RoomService::DrawRoomName() {
    std::string name;
    while (name.empty() || _rooms.contains(name))
        name = fmt::format("{:016x}", _random());
    return name;
}

}  // namespace rooms
