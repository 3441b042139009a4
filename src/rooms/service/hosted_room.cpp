/*
 * Runs one room for its members: seats come and go, requests change the shared state, and notices
 * go out to the connected peers. A player has a seat here and an entry in _room.players under the
 * same actor number, and the two are added and removed together. Join hands over to Rejoin, and a
 * final departure or an expiry ends in Remove, while ElectMaster runs after a change of presence
 * and before the notices that name the master. Handle, Forward and TakeBack expect a sender that
 * is seated and connected. The seat index belongs to the caller and must outlive the room.
 */
#include "rooms/service/hosted_room.h"

#include <algorithm>

#include "rooms/protocol/limits.h"

namespace rooms {
namespace {

// What a value costs to keep: a list of nothings is cheap to send but not to hold.
std::size_t Weigh(const Value& value) {
    std::size_t bytes = sizeof(Value);
    if (const std::string* text = value.AsText())
        bytes += text->size();
    if (const Value::List* list = value.AsList()) {
        for (const Value& item : *list)
            bytes += Weigh(item);
    }
    return bytes;
}

// Weighs the map as it would stand after the changes, without touching it. A key in both counts
// once, with its new value, and a null counts for nothing: keeping a and b while changing b to
// null and c to 5 gives a count of 2.
bool Fits(const Properties& kept, const Properties& changes, std::size_t mostBytes) {
    std::size_t count = 0;
    std::size_t bytes = 0;
    const auto add = [&](const std::string& key, const Value& value) {
        ++count;
        bytes += key.size() + Weigh(value);
    };
    for (const auto& [key, value] : kept) {
        if (!changes.contains(key))
            add(key, value);
    }
    for (const auto& [key, value] : changes) {
        if (!value.IsNull())
            add(key, value);
    }
    return count <= limits::kProperties && bytes <= mostBytes;
}

void ClampLifetimes(RoomSettings& settings) {
    // Anything below -1 becomes -1, so -7 also keeps seats forever. The room's own lifetime has no
    // such value: a negative one becomes 0.
    settings.playerTtlMs = std::max(settings.playerTtlMs, kKeepPlayerForever);
    settings.emptyRoomTtlMs = std::clamp(settings.emptyRoomTtlMs, 0, limits::kEmptyRoomTtlMs);
}

bool IsShort(const std::string& name) {
    return name.size() <= limits::kNameBytes;
}

}  // namespace

Result HostedRoom::Check(const RoomOptions& options) {
    const bool fits = options.settings.maxPlayers >= 1 && options.settings.maxPlayers <= limits::kPlayers &&
                      IsShort(options.lobby) && options.lobbyProperties.size() <= limits::kFilterTerms &&
                      std::ranges::all_of(options.lobbyProperties, IsShort) &&
                      Fits({}, options.properties, limits::kRoomPropertyBytes);
    return fits ? Result::Ok : Result::LimitExceeded;
}

HostedRoom::HostedRoom(std::string name, const RoomOptions& options, SeatIndex& seats)
    : _room{.name = std::move(name), .settings = options.settings},
      _index(seats),
      _lobby(options.lobby),
      _lobbyProperties(options.lobbyProperties),
      _publishUserIds(options.publishUserIds) {
    ClampLifetimes(_room.settings);
    Apply(_room.properties, options.properties);
}

HostedRoom::~HostedRoom() {
    // A room can end with away players still seated, and their counts in the index have to go with
    // it.
    for (const Seat& seat : _seats)
        Unindex(seat.userId);
}

void HostedRoom::Unindex(const std::string& userId) {
    const auto entry = _index.find(Ledger::Compact(userId));
    // An entry goes at zero, so a key found in the index stands for at least one seat.
    if (entry != _index.end() && --entry->second == 0)
        _index.erase(entry);
}

bool HostedRoom::IsListed() const {
    return _room.settings.isVisible && _room.settings.isOpen && !_room.IsFull() &&
           _lastActor < limits::kJoinsPerRoom;
}

std::map<std::string, std::int64_t> HostedRoom::GetListedValues() const {
    std::map<std::string, std::int64_t> listed;
    for (const std::string& key : _lobbyProperties) {
        if (const auto* number = std::get_if<std::int64_t>(&Find(_room.properties, key).data))
            listed[key] = *number;
    }
    return listed;
}

ActorNumber HostedRoom::FindActor(const std::string& userId) const {
    const auto seat = std::ranges::find(_seats, userId, &Seat::userId);
    return seat == _seats.end() ? 0 : seat->actor;
}

Peer* HostedRoom::FindPeer(ActorNumber actor) {
    return GetSeat(actor).peer;
}

Result HostedRoom::CanJoin(const std::string& userId) const {
    // Actor numbers are not reused, so a join by a user who left earlier uses up another of
    // kJoinsPerRoom. This test comes first: a seated user hears RoomClosed, not AlreadyInRoom,
    // from a closed room.
    if (!_room.settings.isOpen || _lastActor == limits::kJoinsPerRoom)
        return Result::RoomClosed;
    if (FindActor(userId) != 0)
        return Result::AlreadyInRoom;
    return _room.IsFull() ? Result::RoomFull : Result::Ok;
}

ActorNumber HostedRoom::Join(const std::string& userId, Peer& peer) {
    // The caller has to ask CanJoin first, as nothing is checked here. The first joiner gets 1,
    // leaving 0 free to mean nobody.
    const ActorNumber actor = ++_lastActor;
    _seats.push_back({.actor = actor, .userId = userId});
    ++_index[Ledger::Compact(userId)];
    _room.players.push_back({.actor = actor, .userId = _publishUserIds ? userId : ""});
    Rejoin(actor, peer);
    return actor;
}

void HostedRoom::Rejoin(ActorNumber actor, Peer& peer) {
    Player& player = *_room.FindPlayer(actor);
    player.isInactive = false;
    GetSeat(actor).peer = &peer;
    // Presence is set before the election, so that a first joiner, or the first one back into an
    // empty room, becomes master and Joined already says so.
    ElectMaster();
    Send(actor, notice::Joined{actor, _room});
    Broadcast(notice::PlayerJoined{player, _room.master}, actor);
}

void HostedRoom::Leave(ActorNumber actor, bool becomeInactive, Millis now) {
    Seat& seat = GetSeat(actor);
    seat.peer = nullptr;
    seat.awaySince = _lastDeparture = now;
    // The election skips inactive players, so the mark comes first; the notice sent below or in
    // Remove then names the new master.
    _room.FindPlayer(actor)->isInactive = true;
    ElectMaster();
    // A playerTtlMs of 0 gives up the seat at once, whatever was asked; -1 is not 0 and keeps it.
    if (becomeInactive && _room.settings.playerTtlMs != 0)
        Broadcast(notice::PlayerLeft{actor, true, _room.master});
    else
        Remove(actor);
}

bool HostedRoom::RemoveExpiredPlayers(Millis now) {
    if (_room.settings.playerTtlMs == kKeepPlayerForever)
        return false;
    const std::size_t before = _seats.size();
    // Remove erases the seat at this index; going backwards, the seats that shift down have
    // already been looked at.
    for (std::size_t index = _seats.size(); index-- > 0;) {
        const Seat& seat = _seats[index];
        if (!seat.peer && now - seat.awaySince >= _room.settings.playerTtlMs)
            Remove(seat.actor);
    }
    return _seats.size() != before;
}

bool HostedRoom::HasExpired(Millis now) const {
    // Away players do not keep the room alive: with a lifetime of 5000 and the last departure at
    // 12000, it expires at 17000 though seats are held. Before the first Join the lifetime counts
    // from time 0.
    return _room.master == 0 && now - _lastDeparture >= _room.settings.emptyRoomTtlMs;
}

std::optional<Millis> HostedRoom::GetNextDeadline() const {
    std::optional<Millis> next;
    const auto consider = [&next](Millis due) { next = std::min(next.value_or(due), due); };
    if (_room.settings.playerTtlMs != kKeepPlayerForever) {
        for (const Seat& seat : _seats) {
            if (!seat.peer)
                consider(seat.awaySince + _room.settings.playerTtlMs);
        }
    }
    if (_room.master == 0)
        consider(_lastDeparture + _room.settings.emptyRoomTtlMs);
    return next;
}

Result HostedRoom::Handle(ActorNumber, request::ChangeSettings& request) {
    Apply(_room.settings, request.change);
    ClampLifetimes(_room.settings);
    // The sender is told too, since clamping may have altered what it asked for. A new playerTtlMs
    // also applies to players already away.
    Broadcast(notice::SettingsChanged{_room.settings});
    return Result::Ok;
}

Result HostedRoom::Handle(ActorNumber sender, request::SetRoomProperties& request) {
    return Write<notice::RoomPropertiesChanged>(sender, _room.properties, request.changes,
                                                limits::kRoomPropertyBytes);
}

Result HostedRoom::Handle(ActorNumber sender, request::SetPlayerProperties& request) {
    return Write<notice::PlayerPropertiesChanged>(sender, _room.FindPlayer(sender)->properties,
                                                  request.changes, limits::kPlayerPropertyBytes);
}

Result HostedRoom::Handle(ActorNumber sender, request::CreateObject& request) {
    const NetworkObject& object = request.object;
    // The id is the creator's actor number times 1000 plus a serial number from 1 to 999.
    if (object.GetCreator() != sender || object.id % kObjectsPerActor == 0 || _room.FindObject(object.id))
        return Result::NotController;
    if (_room.objects.size() >= limits::kObjects || !IsShort(object.templateName)) {
        // The creator made its own copy without waiting.
        Send(sender, notice::ObjectDestroyed{object.id});
        return Result::LimitExceeded;
    }
    _room.objects.push_back(object);
    Broadcast(notice::ObjectCreated{object}, sender);
    return Result::Ok;
}

Result HostedRoom::Handle(ActorNumber sender, request::DestroyObject& request) {
    // An unknown id has controller 0, which no seated sender has, so destroying twice is refused
    // here too and sends nothing back.
    if (_room.GetController(request.id) != sender) {
        // Control moved on while the request travelled, and the sender has dropped its copy.
        if (const NetworkObject* object = _room.FindObject(request.id))
            Send(sender, notice::ObjectCreated{*object});
        return Result::NotController;
    }
    _room.RemoveObject(request.id);
    Broadcast(notice::ObjectDestroyed{request.id}, sender);
    return Result::Ok;
}

Result HostedRoom::Handle(ActorNumber sender, request::Call& request) {
    if (_room.GetController(request.object) != sender)
        return Result::NotController;
    Broadcast(notice::Called{sender, std::move(request)}, sender);
    return Result::Ok;
}

Result HostedRoom::Forward(ActorNumber sender, const CallBytes& call) {
    if (_room.GetController(call.object) != sender)
        return Result::NotController;
    Broadcast(EncodeCalled(sender, call), sender);
    return Result::Ok;
}

Result HostedRoom::Forward(ActorNumber sender, const EventBytes& event) {
    // Actor numbers start at 1, so leaving out 0 leaves out nobody.
    Broadcast(EncodeEventRaised(sender, event), event.includeSender ? 0 : sender);
    return Result::Ok;
}

Result HostedRoom::Handle(ActorNumber sender, request::RaiseEvent& request) {
    Broadcast(notice::EventRaised{sender, request.code, std::move(request.content)},
              request.includeSender ? 0 : sender);
    return Result::Ok;
}

bool HostedRoom::TakeShare(ActorNumber sender, std::size_t bytes, Millis now) {
    // The share lives in the seat, so a player who drops out and rejoins goes on with what was
    // used.
    return GetSeat(sender).share.Take(limits::kMemberShare, bytes, now);
}

void HostedRoom::TakeBack(ActorNumber sender, Request& request) {
    if (auto* write = std::get_if<request::SetRoomProperties>(&request)) {
        // Each value asked for is overwritten with the kept one, so the notice lists just the keys
        // that the sender tried to write.
        for (auto& [key, value] : write->changes)
            value = Find(_room.properties, key);
        Send(sender, notice::RoomPropertiesChanged{sender, std::move(write->changes)});
    } else if (auto* own = std::get_if<request::SetPlayerProperties>(&request)) {
        for (auto& [key, value] : own->changes)
            value = Find(_room.FindPlayer(sender)->properties, key);
        Send(sender, notice::PlayerPropertiesChanged{sender, std::move(own->changes)});
    } else if (const auto* creation = std::get_if<request::CreateObject>(&request)) {
        // An id that the room holds belongs to a live object, and a notice of its destruction
        // would be wrong about that one.
        if (!_room.FindObject(creation->object.id))
            Send(sender, notice::ObjectDestroyed{creation->object.id});
    } else if (const auto* destruction = std::get_if<request::DestroyObject>(&request)) {
        if (const NetworkObject* object = _room.FindObject(destruction->id))
            Send(sender, notice::ObjectCreated{*object});
    }
}

HostedRoom::Seat& HostedRoom::GetSeat(ActorNumber actor) {
    // The actor must have a seat, as the result of the search is not tested. The reference lasts
    // until _seats changes.
    return *std::ranges::find(_seats, actor, &Seat::actor);
}

void HostedRoom::Remove(ActorNumber actor) {
    // The user id is read from the seat, so this comes before the erase.
    Unindex(GetSeat(actor).userId);
    std::erase_if(_seats, [actor](const Seat& seat) { return seat.actor == actor; });
    std::erase_if(_room.players, [actor](const Player& player) { return player.actor == actor; });
    // Walks a copy, because RemoveObject erases from the list itself.
    for (const NetworkObject& object : std::vector(_room.objects)) {
        if (object.GetCreator() == actor) {
            _room.RemoveObject(object.id);
            Broadcast(notice::ObjectDestroyed{object.id});
        }
    }
    Broadcast(notice::PlayerLeft{actor, false, _room.master});
}

void HostedRoom::ElectMaster() {
    const Player* master = _room.FindPlayer(_room.master);
    if (master && !master->isInactive)
        return;
    // Takes the first present player in join order. With 1, 2 and 3 seated, 2 takes over when 1
    // drops out, and stays master when 1 returns.
    const auto present = std::ranges::find(_room.players, false, &Player::isInactive);
    _room.master = present == _room.players.end() ? 0 : present->actor;
}

// The writer hears of every write of its own, a refused one with the values that stayed.
template <class Changed>
Result HostedRoom::Write(ActorNumber sender, Properties& target, Properties& changes, std::size_t mostBytes) {
    // Nothing is applied in part: one key too many refuses the whole request.
    if (!Fits(target, changes, mostBytes)) {
        for (auto& [key, value] : changes)
            value = Find(target, key);
        Send(sender, Changed{sender, std::move(changes)});
        return Result::LimitExceeded;
    }
    Apply(target, changes);
    Broadcast(Changed{sender, std::move(changes)});
    return Result::Ok;
}

void HostedRoom::Send(ActorNumber receiver, const Notice& notice) {
    GetSeat(receiver).peer->Send(EncodeFrame(notice));
}

void HostedRoom::Broadcast(const Notice& notice, ActorNumber except) {
    // Encoded once, however many members receive it.
    Broadcast(EncodeFrame(notice), except);
}

void HostedRoom::Broadcast(const Frame& frame, ActorNumber except) {
    for (const Seat& seat : _seats) {
        if (seat.peer && seat.actor != except)
            seat.peer->Send(frame);
    }
}

}  // namespace rooms
