#pragma once

#include "rooms/result.h"
#include "rooms/room.h"

namespace rooms {

enum class DisconnectCause { ByClient, LinkBroken, TimedOut, Refused };

struct RemoteCall {
    ActorNumber sender = 0;
    ObjectId object = 0;
    std::string name;
    Value::List arguments;
};

struct CustomEvent {
    ActorNumber sender = 0;
    int code = 0;
    Value content;
};

struct UserLocation {
    std::string userId;
    bool isOnline = false;
    // Empty outside a room.
    std::string roomName;
};

// What a client reports. All of it comes from Client::Poll, except the client's own objects and calls,
// which are reported at once.
class Listener {
public:
    // Connected, and ready to create or join a room.
    virtual void OnConnectedToMaster() {}
    // Also ends an attempt to connect that failed.
    virtual void OnDisconnected(DisconnectCause) {}

    virtual void OnJoinedRoom() {}
    virtual void OnLeftRoom() {}
    virtual void OnCreateRoomFailed(Result) {}
    virtual void OnJoinRoomFailed(Result) {}
    virtual void OnJoinRandomFailed(Result) {}
    // With automatic scene loading on, the room names a scene: before OnJoinedRoom, and on each change.
    virtual void OnSceneRequested(const std::string& /*scene*/) {}

    // Another player joined or came back.
    virtual void OnPlayerEnteredRoom(const Player&) {}
    // Another player left: for now when marked inactive, else for good.
    virtual void OnPlayerLeftRoom(const Player&) {}
    // Also for this client's own writes, once the room has them.
    virtual void OnRoomPropertiesUpdate(ActorNumber /*writer*/, const Properties& /*changes*/) {}
    virtual void OnPlayerPropertiesUpdate(ActorNumber, const Properties& /*changes*/) {}

    // The objects that a room already has are reported before OnJoinedRoom.
    virtual void OnObjectCreated(const NetworkObject&) {}
    virtual void OnObjectDestroyed(ObjectId) {}
    virtual void OnRemoteCall(const RemoteCall&) {}
    // A call ran here but reached nobody else, because control of its object had moved on.
    virtual void OnRemoteCallRefused() {}
    virtual void OnEvent(const CustomEvent&) {}

    virtual void OnUserFound(const UserLocation&) {}
    // Any other request was refused.
    virtual void OnRefused(Result) {}

protected:
    ~Listener() = default;
};

}  // namespace rooms
