/*
 * Turns the link's messages into client state and listener calls. Poll pumps the link, ReceiveAll
 * decodes what arrived, and the Handle overload for each notice updates the state and membership
 * before it notifies. Welcome takes Connecting to Ready, Enter goes on to Joining, Joined to
 * InRoom, and Left from Leaving back to Ready. Drop records a cause, which Poll reports at its
 * end. Since a listener may leave the room or drop the connection, handlers test the membership
 * again after a Notify or have finished with it before.
 */
#include "rooms/client/session.h"

#include <utility>

#include "rooms/protocol/limits.h"

namespace rooms {

Client::Session::Session(std::unique_ptr<Link> link, Clock source, std::string secret)
    : clock(std::move(source)), _link(std::move(link)), _secret(std::move(secret)) {}

void Client::Session::Poll() {
    _link->Pump();
    ReceiveAll();
    // A listener may have dropped and reopened the client during ReceiveAll. The state is then
    // Connecting, and only the waiting cause shows that a disconnect is still to be reported.
    if (state != ClientState::Disconnected && !_unreportedDisconnect) {
        const Millis now = clock();
        if (_link->IsBroken()) {
            Drop(DisconnectCause::LinkBroken);
        } else if (heartbeat.GetSilence(now) >= limits::kSilence) {
            Drop(DisconnectCause::TimedOut);
        } else if (state != ClientState::Connecting && heartbeat.IsPingDue(now)) {
            heartbeat.OnPinged(now);
            Send(request::Ping{now});
        }
    }
    // The cause is cleared before the listeners run, so one that drops the client again leaves a
    // new cause for the next Poll.
    if (const auto cause = std::exchange(_unreportedDisconnect, std::nullopt))
        Notify(&Listener::OnDisconnected, *cause);
}

// The choice to rejoin is kept until Welcome arrives, which either enters lastRoomName again or
// reports the connection.
void Client::Session::Open(bool thenRejoin) {
    state = ClientState::Connecting;
    _rejoinsWhenWelcomed = thenRejoin;
    heartbeat.OnOpened(clock());
    _link->Open();
    Send(request::Hello{.secret = _secret, .userId = claimedUserId});
}

void Client::Session::Drop(DisconnectCause cause) {
    state = ClientState::Disconnected;
    membership.reset();
    _link->Close();
    _unreportedDisconnect = cause;
}

bool Client::Session::Send(const Request& request) {
    std::string bytes = Encode(request);
    // An oversized request is turned down before the heartbeat or the link hears of it; one of
    // exactly kRequestBytes still goes out.
    if (bytes.size() > limits::kRequestBytes)
        return false;
    heartbeat.OnSent(clock());
    _link->Send(std::move(bytes));
    return true;
}

bool Client::Session::Enter(const Request& request) {
    if (state != ClientState::Ready || !Send(request))
        return false;
    state = ClientState::Joining;
    return true;
}

void Client::Session::RemoveObject(ObjectId id) {
    // Needs a membership. The object is gone from the room by the time the listeners hear of it.
    membership->room.RemoveObject(id);
    Notify(&Listener::OnObjectDestroyed, id);
}

// What was under way when the client left its room is of no use any more.
template <class RoomNotice>
void Client::Session::Handle(RoomNotice& notice) {
    if (membership)
        Handle(*membership, notice);
}

// The end of one connection is reported before anything from the next.
void Client::Session::ReceiveAll() {
    // Tested before each message, because a handler or a listener can end the connection. After a
    // drop and a reopening, the new connection's messages wait for the next Poll.
    while (state != ClientState::Disconnected && !_unreportedDisconnect) {
        const auto bytes = _link->Receive();
        if (!bytes)
            return;
        heartbeat.OnHeard(clock());
        if (auto notice = DecodeNotice(*bytes))
            std::visit([this](auto& message) { Handle(message); }, *notice);
        else
            Drop(DisconnectCause::LinkBroken);
    }
}

void Client::Session::RequestScene(const Properties& properties) {
    const std::string* scene = Find(properties, kSceneProperty).AsText();
    if (loadsScenes && scene)
        Notify(&Listener::OnSceneRequested, std::string(*scene));
}

void Client::Session::Handle(notice::Welcome& notice) {
    if (state != ClientState::Connecting)
        return;
    // Welcome also brings the service's time, so it counts as an answer. It has no sentAt as a
    // Pong has, and the last ping stands in for it.
    heartbeat.OnAnswered(heartbeat.GetLastPing(), notice.time, clock());
    userId = notice.userId;
    state = ClientState::Ready;
    if (_rejoinsWhenWelcomed)
        Enter(request::JoinRoom{lastRoomName, true});
    else
        Notify(&Listener::OnConnectedToMaster);
}

void Client::Session::Handle(notice::Pong& notice) {
    heartbeat.OnAnswered(notice.sentAt, notice.time, clock());
}

void Client::Session::Handle(notice::Refused& notice) {
    // Ready is set before the callback, so that a listener can try another room from within it;
    // Enter accepts no other state.
    const auto failEntry = [&](void (Listener::*callback)(Result)) {
        membership.reset();
        state = ClientState::Ready;
        Notify(callback, notice.result);
    };
    if (notice.request == TypeOf<request::CreateRoom>()) {
        failEntry(&Listener::OnCreateRoomFailed);
    } else if (notice.request == TypeOf<request::JoinRoom>()) {
        failEntry(&Listener::OnJoinRoomFailed);
    } else if (notice.request == TypeOf<request::JoinRandomRoom>()) {
        failEntry(&Listener::OnJoinRandomFailed);
    } else if (notice.request == TypeOf<request::Call>()) {
        Notify(&Listener::OnRemoteCallRefused);
    } else {
        // Drop only records its cause, so listeners get the result through OnRefused first and
        // OnDisconnected at the end of Poll.
        if (state == ClientState::Connecting)
            Drop(DisconnectCause::Refused);
        Notify(&Listener::OnRefused, notice.result);
    }
}

void Client::Session::Handle(notice::Joined& notice) {
    if (state != ClientState::Joining || !notice.room.FindPlayer(notice.actor))
        return Drop(DisconnectCause::LinkBroken);
    state = ClientState::InRoom;
    // A fresh Membership has no pending writes and an object serial of 0, so nothing is carried
    // over from an earlier room.
    membership = Membership{.room = notice.room, .actor = notice.actor};
    lastRoomName = notice.room.name;
    RequestScene(notice.room.properties);
    // Goes through the notice's own list, since a listener may alter the room's objects or leave
    // while the loop runs. Leaving also holds back the remaining callbacks, OnJoinedRoom included.
    for (const NetworkObject& object : notice.room.objects) {
        if (membership)
            Notify(&Listener::OnObjectCreated, object);
    }
    if (membership)
        Notify(&Listener::OnJoinedRoom);
}

void Client::Session::Handle(notice::Left&) {
    if (state != ClientState::Leaving)
        return;
    state = ClientState::Ready;
    Notify(&Listener::OnLeftRoom);
}

void Client::Session::Handle(notice::UserFound& notice) {
    Notify(&Listener::OnUserFound, UserLocation{notice.userId, notice.isOnline, notice.roomName});
}

void Client::Session::Handle(Membership& member, notice::PlayerJoined& notice) {
    // A player who was kept as inactive is still listed, so the entry is replaced rather than
    // added twice.
    if (Player* known = member.room.FindPlayer(notice.player.actor))
        *known = notice.player;
    else
        member.room.players.push_back(notice.player);
    member.room.master = notice.master;
    Notify(&Listener::OnPlayerEnteredRoom, notice.player);
}

void Client::Session::Handle(Membership& member, notice::PlayerLeft& notice) {
    Player* player = member.room.FindPlayer(notice.actor);
    if (!player || notice.actor == member.actor)
        return;
    player->isInactive = notice.isInactive;
    // Copied because erase_if can destroy or overwrite what player points to, and both its
    // predicate and the listeners still need the values. An inactive player stays in the list.
    const Player leaver = *player;
    if (!notice.isInactive)
        std::erase_if(member.room.players, [&](const Player& other) { return other.actor == leaver.actor; });
    member.room.master = notice.master;
    Notify(&Listener::OnPlayerLeftRoom, leaver);
}

void Client::Session::Handle(Membership& member, notice::SettingsChanged& notice) {
    member.room.settings = notice.settings;
}

void Client::Session::Handle(Membership& member, notice::RoomPropertiesChanged& notice) {
    // Pending writes hold back changes only from the local copy; the scene request and the
    // listeners get the full set.
    member.roomWrites.Receive(member.room.properties, notice.changes, notice.sender == member.actor);
    RequestScene(notice.changes);
    Notify(&Listener::OnRoomPropertiesUpdate, notice.sender, notice.changes);
}

void Client::Session::Handle(Membership& member, notice::PlayerPropertiesChanged& notice) {
    Player* player = member.room.FindPlayer(notice.sender);
    if (!player)
        return;
    // The sender is also the player whose properties change, so a notice about this client's own
    // player is an echo of its own write.
    if (notice.sender == member.actor)
        member.playerWrites.Receive(player->properties, notice.changes, true);
    else
        Apply(player->properties, notice.changes);
    Notify(&Listener::OnPlayerPropertiesUpdate, notice.sender, notice.changes);
}

void Client::Session::Handle(Membership& member, notice::ObjectCreated& notice) {
    if (member.room.FindObject(notice.object.id))
        return;
    member.room.objects.push_back(notice.object);
    Notify(&Listener::OnObjectCreated, notice.object);
}

void Client::Session::Handle(Membership& member, notice::ObjectDestroyed& notice) {
    if (member.room.FindObject(notice.id))
        RemoveObject(notice.id);
}

void Client::Session::Handle(Membership&, notice::Called& notice) {
    request::Call& call = notice.call;
    Notify(&Listener::OnRemoteCall,
           RemoteCall{notice.sender, call.object, std::move(call.name), std::move(call.arguments)});
}

void Client::Session::Handle(Membership&, notice::EventRaised& notice) {
    Notify(&Listener::OnEvent, CustomEvent{notice.sender, notice.code, std::move(notice.content)});
}

}  // namespace rooms
