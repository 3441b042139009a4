#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "rooms/clock.h"
#include "rooms/protocol/frame.h"
#include "rooms/result.h"
#include "rooms/room.h"

// The messages of docs/protocol.md. The order of fields, and of a variant's alternatives, is the wire
// format: append to either, or raise the version.
namespace rooms {

constexpr int kProtocolVersion = 1;

namespace request {

struct Hello {
    int version = kProtocolVersion;
    std::string secret;
    // When given, it has to be the id that the secret gives.
    std::string userId;
};
struct Ping {
    Millis sentAt = 0;
};
struct CreateRoom {
    std::string name;
    RoomOptions options;
};
struct JoinRoom {
    std::string name;
    bool isRejoin = false;
};
struct JoinRandomRoom {
    std::string lobby;
    std::string filter;
    int maxPlayers = 0;
};
struct LeaveRoom {
    bool becomeInactive = false;
};
struct ChangeSettings {
    SettingsChange change;
};
struct SetRoomProperties {
    Properties changes;
};
struct SetPlayerProperties {
    Properties changes;
};
struct CreateObject {
    NetworkObject object;
};
struct DestroyObject {
    ObjectId id = 0;
};
struct Call {
    ObjectId object = 0;
    std::string name;
    Value::List arguments;
};
struct RaiseEvent {
    int code = 0;
    Value content;
    bool includeSender = false;
};
struct FindUser {
    std::string userId;
};

}  // namespace request

namespace notice {

struct Welcome {
    std::string userId;
    Millis time = 0;
};
struct Pong {
    Millis sentAt = 0;
    Millis time = 0;
};
struct Refused {
    // The refused request's type, or -1 when it could not be read.
    int request = -1;
    Result result = Result::Malformed;
};
struct Joined {
    ActorNumber actor = 0;
    Room room;
};
struct Left {};
struct PlayerJoined {
    Player player;
    ActorNumber master = 0;
};
struct PlayerLeft {
    ActorNumber actor = 0;
    bool isInactive = false;
    ActorNumber master = 0;
};
struct SettingsChanged {
    RoomSettings settings;
};
struct RoomPropertiesChanged {
    ActorNumber sender = 0;
    Properties changes;
};
struct PlayerPropertiesChanged {
    ActorNumber sender = 0;
    Properties changes;
};
struct ObjectCreated {
    NetworkObject object;
};
struct ObjectDestroyed {
    ObjectId id = 0;
};
struct Called {
    ActorNumber sender = 0;
    request::Call call;
};
struct EventRaised {
    ActorNumber sender = 0;
    int code = 0;
    Value content;
};
struct UserFound {
    std::string userId;
    bool isOnline = false;
    std::string roomName;
};

}  // namespace notice

// From a client to the service.
using Request = std::variant<request::Hello, request::Ping, request::CreateRoom, request::JoinRoom,
                             request::JoinRandomRoom, request::LeaveRoom, request::ChangeSettings,
                             request::SetRoomProperties, request::SetPlayerProperties, request::CreateObject,
                             request::DestroyObject, request::Call, request::RaiseEvent, request::FindUser>;

// From the service to a client.
using Notice =
    std::variant<notice::Welcome, notice::Pong, notice::Refused, notice::Joined, notice::Left,
                 notice::PlayerJoined, notice::PlayerLeft, notice::SettingsChanged,
                 notice::RoomPropertiesChanged, notice::PlayerPropertiesChanged, notice::ObjectCreated,
                 notice::ObjectDestroyed, notice::Called, notice::EventRaised, notice::UserFound>;

// The type number of a request.
template <class Message>
int TypeOf() {
    return static_cast<int>(Request(Message{}).index());
}

// A Call request checked as DecodeRequest checks it, its fields left as the bytes that they came in, so
// that the service passes them on without building them and writing them again.
struct CallBytes {
    ObjectId object = 0;
    // The object id, the name and the arguments.
    std::string_view fields;
};

// A RaiseEvent request checked as DecodeRequest checks it, its code and value left as the bytes that they
// came in, for the same reason.
struct EventBytes {
    bool includeSender = false;
    // The code and the value.
    std::string_view fields;
};

std::string Encode(const Request& request);
std::string Encode(const Notice& notice);
// The same encoding, in a frame for the links.
Frame EncodeFrame(const Notice& notice);
// Empty when the bytes are not exactly one message within the limits.
std::optional<Request> DecodeRequest(std::string_view bytes);
std::optional<Notice> DecodeNotice(std::string_view bytes);
// Empty when the bytes are not a Call that DecodeRequest would take.
std::optional<CallBytes> ReadCall(std::string_view bytes);
// The frame of what Encode makes of the Called notice of that call.
Frame EncodeCalled(ActorNumber sender, const CallBytes& call);
// Empty when the bytes are not a RaiseEvent that DecodeRequest would take.
std::optional<EventBytes> ReadEvent(std::string_view bytes);
// The frame of what Encode makes of the EventRaised notice of that event.
Frame EncodeEventRaised(ActorNumber sender, const EventBytes& event);

}  // namespace rooms
