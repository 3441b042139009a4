/*
 * Checks requests against the client's state and passes them to the Session, which holds that
 * state, the membership in a room and the listeners. While the state is InRoom the membership must
 * be set, since the room methods dereference it after that check alone. Property writes, new
 * objects and calls are sent first and take effect here only if the send succeeded, so a failed
 * send leaves the local copy as it was.
 */
#include "rooms/client/client.h"

#include "rooms/client/session.h"

namespace rooms {
namespace {

// Longer than the pause between two pings of a quiet connection, plus a slow round trip.
constexpr Millis kDoubtfulSilence = 4000;

}  // namespace

Client::Client(std::unique_ptr<Link> link, Clock clock, std::string deviceSecret)
    : _session(std::make_unique<Session>(std::move(link), std::move(clock), std::move(deviceSecret))) {}

// Defined here because the header only declares Session, and unique_ptr needs the complete type to
// delete it.
Client::~Client() = default;

void Client::Poll() {
    _session->Poll();
}

void Client::AddListener(Listener& listener) {
    // A second registration is ignored, so a listener is in the list once at most.
    if (std::ranges::count(_session->listeners, &listener) == 0)
        _session->listeners.push_back(&listener);
}

void Client::RemoveListener(Listener& listener) {
    std::erase(_session->listeners, &listener);
}

void Client::SetFailureHandler(std::function<void()> handler) {
    _session->onFailure = std::move(handler);
}

ClientState Client::GetState() const {
    return _session->state;
}

void Client::SetUserId(std::string userId) {
    _session->claimedUserId = std::move(userId);
}

const std::string& Client::GetUserId() const {
    return _session->userId;
}

double Client::GetTime() const {
    // Divides as a double to keep the fraction: 1500 ms is 1.5 seconds.
    return static_cast<double>(_session->heartbeat.GetServiceTime(_session->clock())) / 1000;
}

int Client::GetPing() const {
    return static_cast<int>(_session->heartbeat.GetRoundTrip());
}

bool Client::Connect() {
    if (!IsDisconnected())
        return false;
    _session->Open(false);
    return true;
}

void Client::Disconnect() {
    if (!IsDisconnected())
        _session->Drop(DisconnectCause::ByClient);
}

bool Client::ReconnectAndRejoin() {
    // A room connection that has been silent for 4000 ms or more is dropped, so that the check
    // below can let a new one open. At 3999 ms it stays, and the call returns false.
    if (IsInRoom() && _session->heartbeat.GetSilence(_session->clock()) >= kDoubtfulSilence)
        _session->Drop(DisconnectCause::TimedOut);
    if (!IsDisconnected() || _session->lastRoomName.empty())
        return false;
    _session->Open(true);
    return true;
}

bool Client::CreateRoom(const std::string& name, const RoomOptions& options) {
    return _session->Enter(request::CreateRoom{name, options});
}

bool Client::JoinRoom(const std::string& name) {
    return _session->Enter(request::JoinRoom{name, false});
}

bool Client::RejoinRoom(const std::string& name) {
    return _session->Enter(request::JoinRoom{name, true});
}

bool Client::JoinRandomRoom(const std::string& lobby, const std::string& filter, int maxPlayers) {
    return _session->Enter(request::JoinRandomRoom{lobby, filter, maxPlayers});
}

bool Client::LeaveRoom(bool becomeInactive) {
    if (!IsInRoom())
        return false;
    _session->Send(request::LeaveRoom{becomeInactive});
    _session->state = ClientState::Leaving;
    // The state has left InRoom by now, so GetRoom returns null instead of reading the emptied
    // membership. Pointers that it gave out earlier end here.
    _session->membership.reset();
    // A seat given up for good is not to be taken back: without a room name ReconnectAndRejoin
    // returns false.
    if (!becomeInactive)
        _session->lastRoomName.clear();
    return true;
}

bool Client::FindUser(const std::string& userId) {
    return IsConnectedAndReady() && _session->Send(request::FindUser{userId});
}

void Client::SetAutomaticSceneLoading(bool isOn) {
    _session->loadsScenes = isOn;
}

const Room* Client::GetRoom() const {
    return IsInRoom() ? &_session->membership->room : nullptr;
}

const Player* Client::GetLocalPlayer() const {
    return IsInRoom() ? GetRoom()->FindPlayer(_session->membership->actor) : nullptr;
}

bool Client::IsMasterClient() const {
    return IsInRoom() && GetRoom()->master == _session->membership->actor;
}

const Value& Client::GetRoomProperty(const std::string& key) const {
    // An empty map that outlives the call, since the result is returned by reference.
    static const Properties kNone;
    return Find(IsInRoom() ? GetRoom()->properties : kNone, key);
}

bool Client::SetRoomProperties(const Properties& changes) {
    if (!IsInRoom() || !_session->Send(request::SetRoomProperties{changes}))
        return false;
    auto& member = *_session->membership;
    member.roomWrites.Write(member.room.properties, changes);
    return true;
}

bool Client::SetPlayerProperties(const Properties& changes) {
    if (!IsInRoom() || !_session->Send(request::SetPlayerProperties{changes}))
        return false;
    auto& member = *_session->membership;
    // Relies on the room listing the local player for as long as the membership lasts.
    member.playerWrites.Write(member.room.FindPlayer(member.actor)->properties, changes);
    return true;
}

bool Client::ChangeRoomSettings(const SettingsChange& change) {
    if (!IsInRoom())
        return false;
    Apply(_session->membership->room.settings, change);
    return _session->Send(request::ChangeSettings{change});
}

ObjectId Client::CreateObject(const std::string& templateName) {
    if (!IsInRoom())
        return 0;
    auto& member = *_session->membership;
    NetworkObject object{.templateName = templateName};
    // A room holds far fewer objects than a player has serial numbers, so one is always free.
    do {
        // Runs from 1 to kObjectsPerActor - 1 and then wraps, never giving 0. Were the constant
        // 10, a last serial of 8 would lead to 9, and 9 to 9 % 9 + 1 = 1. The serial stays below
        // the constant, so the ids of two actors cannot meet.
        member.lastObjectSerial = member.lastObjectSerial % (kObjectsPerActor - 1) + 1;
        object.id = member.actor * kObjectsPerActor + member.lastObjectSerial;
    } while (member.room.FindObject(object.id) && std::ssize(member.room.objects) < kObjectsPerActor - 1);
    if (!_session->Send(request::CreateObject{object}))
        return 0;
    member.room.objects.push_back(object);
    // Passes the local copy, not the list's element, which would move or vanish if a listener
    // created or destroyed objects.
    _session->Notify(&Listener::OnObjectCreated, object);
    return object.id;
}

bool Client::DestroyObject(ObjectId id) {
    if (!Controls(id))
        return false;
    _session->Send(request::DestroyObject{id});
    _session->RemoveObject(id);
    return true;
}

void Client::DestroyOwnObjects() {
    if (!IsInRoom())
        return;
    const ActorNumber actor = _session->membership->actor;
    // Walks a copy, because DestroyObject changes the room's own list. DestroyObject also checks
    // control, so an object created here that another player controls stays.
    for (const NetworkObject& object : std::vector(GetRoom()->objects)) {
        if (object.GetCreator() == actor)
            DestroyObject(object.id);
    }
}

bool Client::Controls(ObjectId id) const {
    return IsInRoom() && GetRoom()->GetController(id) == _session->membership->actor;
}

bool Client::Call(ObjectId object, const std::string& name, const Value::List& arguments) {
    // Sent first, so that whatever the call writes here follows it on the others too.
    if (!Controls(object) || !_session->Send(request::Call{object, name, arguments}))
        return false;
    _session->Notify(&Listener::OnRemoteCall,
                     RemoteCall{_session->membership->actor, object, name, arguments});
    // True means that the call was sent and ran here; a refusal arrives later through
    // OnRemoteCallRefused.
    return true;
}

bool Client::RaiseEvent(int code, const Value& content, Receivers receivers) {
    return IsInRoom() && _session->Send(request::RaiseEvent{code, content, receivers == Receivers::All});
}

}  // namespace rooms
