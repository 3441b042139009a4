#include "rooms/service/room_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "rooms/digest.h"
#include "rooms/identity.h"
#include "rooms/protocol/limits.h"

namespace rooms {
namespace {

void Send(Peer& peer, const Notice& notice) {
    peer.Send(EncodeFrame(notice));
}

int FloorOf(Ledger::Rate what) {
    const Quota& floor = limits::kFloorPerDevice;
    switch (what) {
        case Ledger::Rate::RoomsMade:
            return floor.roomsAMinute;
        case Ledger::Rate::NamedMade:
            return floor.namedAMinute;
        case Ledger::Rate::Joins:
            return floor.joinsAMinute;
        case Ledger::Rate::Finds:
            return floor.findsAMinute;
        default:
            return 0;
    }
}

}  // namespace

RoomService::RoomService(Clock clock, std::uint64_t seed, std::unordered_set<std::string> unlimitedAddresses)
    : _clock(std::move(clock)),
      _random(seed),
      _bySecret(limits::kPerSecret),
      _byAddress(limits::kPerAddress) {
    _byAddress.Exempt(std::move(unlimitedAddresses));
    // Every Hello is hashed.
    PrepareSha256();
}

void RoomService::OnOpened(Peer& peer) {
    Session& session = _sessions.emplace_back(Session{.peer = &peer, .lastHeard = _clock()});
    session.place = std::prev(_sessions.end());
    peer._session = &session;
}

void RoomService::OnMessage(Peer& peer, std::string_view bytes) {
    if (!peer._session)
        return;
    Session& session = *peer._session;
    Heard(session);
    // A call, most of what a match sends, is checked and passed on as it came.
    if (const std::optional<CallBytes> call = ReadCall(bytes))
        return Answer(session, TypeOf<request::Call>(), Forward(session, *call, bytes.size()));
    // So is an event, the other message that a room relays to its members as it came.
    if (const std::optional<EventBytes> event = ReadEvent(bytes))
        return Answer(session, TypeOf<request::RaiseEvent>(), Forward(session, *event, bytes.size()));
    std::optional<Request> request = DecodeRequest(bytes);
    if (!request)
        return Answer(session, -1, Result::Malformed);
    Answer(session, static_cast<int>(request->index()), Dispatch(session, *request, bytes.size()));
}

void RoomService::Answer(Session& session, int type, Result result) {
    if (result == Result::Ok)
        return;
    Send(*session.peer, notice::Refused{type, result});
    if (type < 0 || session.userId.empty())
        Drop(*session.peer);
}

void RoomService::Heard(Session& session) {
    const Millis now = _clock();
    // Within one millisecond the order already holds.
    if (std::exchange(session.lastHeard, now) != now)
        _sessions.splice(_sessions.end(), _sessions, session.place);
}

void RoomService::OnClosed(Peer& peer) {
    Session* const session = std::exchange(peer._session, nullptr);
    if (!session)
        return;
    if (session->room)
        Leave(*session, true);
    auto [user, end] = _users.equal_range(session->userId);
    user = std::find_if(user, end, [&](const auto& entry) { return entry.second == session; });
    if (user != end) {
        _users.erase(user);
        _bySecret.Release(session->userId, Held::Connections);
        _byAddress.Release(session->GetAddress(), Held::Connections);
    }
    _sessions.erase(session->place);
}

void RoomService::Tick() {
    const Millis now = _clock();
    // Only the front of the order can be silent. Dropped by user, not by address, so that a run on a
    // virtual clock repeats exactly.
    std::multimap<std::string, Peer*> silent;
    for (auto session = _sessions.begin();
         session != _sessions.end() && now - session->lastHeard >= limits::kSilence; ++session)
        silent.emplace(session->userId, session->peer);
    for (const auto& [userId, peer] : silent)
        Drop(*peer);

    while (!_deadlines.empty() && _deadlines.begin()->first <= now) {
        // A room that goes takes its entry with it, so every entry names a room.
        const auto room = _rooms.find(_deadlines.begin()->second);
        Unschedule(room->second);
        if (room->second.RemoveExpiredPlayers(now))
            _lobby.Update(room->second);
        if (room->second.HasExpired(now))
            EraseRoom(room);
        else
            Schedule(room->second);
    }
    _bySecret.Prune(now);
    _byAddress.Prune(now);
}

template <class RoomRequest>
Result RoomService::Handle(Session& session, RoomRequest& request) {
    if (!session.room)
        return Result::OutOfPlace;
    const Result result = session.room->Handle(session.actor, request);
    // Only these can change what a random join sees of the room.
    if constexpr (std::is_same_v<RoomRequest, request::ChangeSettings> ||
                  std::is_same_v<RoomRequest, request::SetRoomProperties>)
        _lobby.Update(*session.room);
    if constexpr (std::is_same_v<RoomRequest, request::ChangeSettings>)
        Schedule(*session.room);
    return result;
}

// A call or an event that passes on as it came takes its share as the decoded requests do.
template <typename Bytes>
Result RoomService::Forward(Session& session, const Bytes& message, std::size_t bytes) {
    if (session.userId.empty() || !session.room)
        return Result::OutOfPlace;
    if (!session.room->TakeShare(session.actor, bytes, _clock()))
        return Result::LimitExceeded;
    return session.room->Forward(session.actor, message);
}

Result RoomService::Dispatch(Session& session, Request& request, std::size_t bytes) {
    if (session.userId.empty() != std::holds_alternative<request::Hello>(request))
        return Result::OutOfPlace;
    // What a member sends to its room comes out of its share, so that it cannot crowd out the others.
    const auto type = static_cast<int>(request.index());
    const bool isSentToRoom =
        type >= TypeOf<request::ChangeSettings>() && type <= TypeOf<request::RaiseEvent>();
    if (isSentToRoom && session.room && !session.room->TakeShare(session.actor, bytes, _clock())) {
        session.room->TakeBack(session.actor, request);
        return Result::LimitExceeded;
    }
    return std::visit([&](auto& message) { return Handle(session, message); }, request);
}

Result RoomService::Handle(Session& session, request::Hello& request) {
    if (request.version != kProtocolVersion)
        return Result::WrongVersion;
    const std::string userId = DeriveUserId(request.secret);
    if (request.secret.size() < limits::kShortestSecret ||
        (!request.userId.empty() && request.userId != userId))
        return Result::NotAuthorised;
    // A device with a seat of its own is never kept out: it takes the place of a connection that has none.
    const bool hasSeat = _seated.contains(Ledger::Compact(userId));
    const std::string& address = session.GetAddress();
    const bool isNewDevice = !_bySecret.IsKnown(userId);
    if (!_bySecret.CanHold(userId, Held::Connections) && !(hasSeat && MakeRoomForDevice(userId)))
        return Result::LimitExceeded;
    if (!_byAddress.CanHold(address, Held::Connections) && !MakeRoomOnAddress(session))
        return Result::LimitExceeded;
    // A device that comes in past its address's rate of new devices is welcome, but gets no floor of its
    // own for a minute, so that a machine that makes secrets cannot multiply the floors.
    if (isNewDevice && !_byAddress.CanDo(address, Rate::NewDevices, _clock()))
        _bySecret.Did(userId, Rate::LateArrival, _clock());
    else if (isNewDevice)
        _byAddress.Did(address, Rate::NewDevices, _clock());
    session.userId = userId;
    _users.emplace(session.userId, &session);
    _bySecret.Hold(userId, Held::Connections);
    _byAddress.Hold(address, Held::Connections);
    session.peer->OnWelcomed(userId);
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
    const bool isNamed = !request.name.empty();
    if (!CanHold(session, Held::Rooms) || !CanDo(session, Rate::RoomsMade))
        return Result::LimitExceeded;
    // Every try under a name counts, free or not, so that a name's being free is worth as much to learn as
    // a room. A name in use is a miss like a join's that finds no room, checked before the outcome, so that
    // an address past its misses learns no more names by creating than by joining.
    if (isNamed) {
        if (!CanHold(session, Held::NamedRooms) || !CanDo(session, Rate::NamedMade) ||
            !CanDo(session, Rate::MissedNames))
            return Result::LimitExceeded;
        Did(session, Rate::NamedMade);
    }
    const std::string name = isNamed ? request.name : DrawRoomName();
    const auto [entry, isNew] = _rooms.try_emplace(name, name, request.options, _seated);
    if (!isNew)
        return RecordMiss(session, Result::NameInUse);
    Did(session, Rate::RoomsMade);
    _makers[name] = {session.userId, session.GetAddress(), isNamed};
    Hold(session.userId, session.GetAddress(), Held::Rooms);
    if (isNamed)
        Hold(session.userId, session.GetAddress(), Held::NamedRooms);
    // The creator gets in even when the room starts closed.
    session.room = &entry->second;
    session.actor = session.room->Join(session.userId, *session.peer);
    _lobby.Update(*session.room);
    return Result::Ok;
}

Result RoomService::Handle(Session& session, request::JoinRoom& request) {
    if (session.room)
        return Result::OutOfPlace;
    const auto found = _rooms.find(request.name);
    // A player who comes back to a seat of their own learns nothing new, so only their own rejoins bound
    // them, never anyone else's misses or quotas.
    if (request.isRejoin && found != _rooms.end() && found->second.FindActor(session.userId) != 0) {
        const Millis now = _clock();
        if (!_bySecret.CanDo(session.userId, Rate::Rejoins, now))
            return Result::LimitExceeded;
        _bySecret.Did(session.userId, Rate::Rejoins, now);
        return Rejoin(session, found->second);
    }
    // Checked before the outcome, so that a client past its misses learns nothing more about which names
    // exist.
    if (!CanDo(session, Rate::MissedNames))
        return Result::LimitExceeded;
    if (found == _rooms.end())
        return RecordMiss(session, Result::RoomDoesNotExist);
    return request.isRejoin ? RecordMiss(session, Result::RejoinerNotFound) : Join(session, found->second);
}

Result RoomService::Handle(Session& session, request::JoinRandomRoom& request) {
    if (session.room)
        return Result::OutOfPlace;
    if (request.maxPlayers < 0 || request.maxPlayers > limits::kPlayers)
        return Result::LimitExceeded;
    const auto filter = ParseLobbyFilter(request.filter);
    if (!filter)
        return Result::BadFilter;
    if (!CanDo(session, Rate::Joins))
        return Result::LimitExceeded;
    HostedRoom* room = _lobby.Pick(request.lobby, *filter, request.maxPlayers, session.userId, _random);
    if (room)
        return Join(session, *room);
    // A search costs the server as much as a join, found or not.
    Did(session, Rate::Joins);
    return Result::NoMatchFound;
}

Result RoomService::Handle(Session& session, request::LeaveRoom& request) {
    if (!session.room)
        return Result::OutOfPlace;
    Leave(session, request.becomeInactive);
    Send(*session.peer, notice::Left{});
    return Result::Ok;
}

Result RoomService::Handle(Session& session, request::FindUser& request) {
    if (!CanDo(session, Rate::Finds))
        return Result::LimitExceeded;
    Did(session, Rate::Finds);
    notice::UserFound answer{request.userId};
    for (auto [user, end] = _users.equal_range(request.userId); user != end; ++user) {
        answer.isOnline = true;
        if (const HostedRoom* room = user->second->room)
            answer.roomName = room->GetName();
    }
    Send(*session.peer, answer);
    return Result::Ok;
}

bool RoomService::MakeRoomForDevice(const std::string& userId) {
    Session* oldest = nullptr;
    for (auto [user, end] = _users.equal_range(userId); user != end; ++user) {
        if (!user->second->room && (!oldest || user->second->lastHeard < oldest->lastHeard))
            oldest = user->second;
    }
    if (oldest)
        Drop(*oldest->peer);
    return oldest != nullptr;
}

// Only met when an address holds all the connections that it may, so the walk is rare; the sessions are
// kept by when they were last heard from, so the one that ends is the one that has been quiet longest.
bool RoomService::MakeRoomOnAddress(const Session& newcomer) {
    const int newcomerHolds = _bySecret.GetHeld(newcomer.userId, Held::Connections);
    Session* quietest = nullptr;
    for (Session& session : _sessions) {
        if (&session == &newcomer || session.userId.empty() || session.room ||
            session.GetAddress() != newcomer.GetAddress())
            continue;
        // A device with more connections than the newcomer would have gives one up first.
        if (_bySecret.GetHeld(session.userId, Held::Connections) > newcomerHolds + 1) {
            quietest = &session;
            break;
        }
        if (!quietest)
            quietest = &session;
    }
    if (quietest)
        Drop(*quietest->peer);
    return quietest != nullptr;
}

Result RoomService::Join(Session& session, HostedRoom& room) {
    if (!CanDo(session, Rate::Joins))
        return Result::LimitExceeded;
    if (const Result result = room.CanJoin(session.userId); result != Result::Ok)
        return result;
    Did(session, Rate::Joins);
    session.room = &room;
    session.actor = room.Join(session.userId, *session.peer);
    _lobby.Update(room);
    return Result::Ok;
}

Result RoomService::Rejoin(Session& session, HostedRoom& room) {
    const ActorNumber actor = room.FindActor(session.userId);
    // The user may be back before the old connection is known to be dead. The seat passes straight over.
    if (Peer* stale = room.FindPeer(actor)) {
        stale->_session->room = nullptr;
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
    if (room.HasExpired(now)) {
        EraseRoom(_rooms.find(room.GetName()));
    } else {
        _lobby.Update(room);
        Schedule(room);
    }
}

void RoomService::Schedule(HostedRoom& room) {
    const std::optional<Millis> due = room.GetNextDeadline();
    if (due == room.GetScheduledTime())
        return;
    Unschedule(room);
    if (due)
        _deadlines.emplace(*due, room.GetName());
    room.SetScheduledTime(due);
}

void RoomService::Unschedule(HostedRoom& room) {
    if (const std::optional<Millis> due = room.GetScheduledTime())
        _deadlines.erase({*due, room.GetName()});
    room.SetScheduledTime(std::nullopt);
}

void RoomService::Drop(Peer& peer) {
    OnClosed(peer);
    peer.Close();
}

void RoomService::EraseRoom(std::map<std::string, HostedRoom>::iterator room) {
    _lobby.Remove(room->second);
    Unschedule(room->second);
    if (const auto maker = _makers.find(room->first); maker != _makers.end()) {
        Release(maker->second.userId, maker->second.address, Held::Rooms);
        if (maker->second.isNamed)
            Release(maker->second.userId, maker->second.address, Held::NamedRooms);
        _makers.erase(maker);
    }
    _rooms.erase(room);
}

bool RoomService::CanHold(const Session& session, Held what) const {
    return _bySecret.CanHold(session.userId, what) && _byAddress.CanHold(session.GetAddress(), what);
}

void RoomService::Hold(const std::string& userId, const std::string& address, Held what) {
    _bySecret.Hold(userId, what);
    _byAddress.Hold(address, what);
}

void RoomService::Release(const std::string& userId, const std::string& address, Held what) {
    _bySecret.Release(userId, what);
    _byAddress.Release(address, what);
}

bool RoomService::CanDo(const Session& session, Rate what) const {
    const Millis now = _clock();
    if (!_bySecret.CanDo(session.userId, what, now))
        return false;
    // Past its address's quota, a device may still do its floor, so that the first devices of an address
    // do not take all of it.
    return _byAddress.CanDo(session.GetAddress(), what, now) ||
           (_bySecret.Count(session.userId, what, now) < FloorOf(what) &&
            _bySecret.Count(session.userId, Rate::LateArrival, now) == 0);
}

void RoomService::Did(const Session& session, Rate what) {
    const Millis now = _clock();
    _bySecret.Did(session.userId, what, now);
    _byAddress.Did(session.GetAddress(), what, now);
}

Result RoomService::RecordMiss(const Session& session, Result result) {
    Did(session, Rate::MissedNames);
    return result;
}

std::string RoomService::DrawRoomName() {
    std::string name;
    while (name.empty() || _rooms.contains(name))
        name = fmt::format("{:016x}", _random());
    return name;
}

}  // namespace rooms
