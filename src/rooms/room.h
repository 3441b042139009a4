#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rooms/value.h"

namespace rooms {

// Players are numbered from 1 in the order in which they joined; a number is never used twice in a room.
using ActorNumber = int;
// The creator's actor number times kObjectsPerActor, plus a serial number from 1.
using ObjectId = int;

constexpr int kObjectsPerActor = 1000;
constexpr int kKeepPlayerForever = -1;
// The room property that names the scene which a joining client loads.
constexpr const char* kSceneProperty = "curScn";

struct RoomSettings {
    bool isOpen = true;
    bool isVisible = true;
    int maxPlayers = 4;
    // How long a player who dropped out keeps the seat.
    int playerTtlMs = 0;
    // How long the room lasts with no player present.
    int emptyRoomTtlMs = 0;
};

// The settings to change; the others stay.
struct SettingsChange {
    std::optional<bool> isOpen;
    std::optional<bool> isVisible;
    std::optional<int> playerTtlMs;
    std::optional<int> emptyRoomTtlMs;
};

void Apply(RoomSettings& settings, const SettingsChange& change);

struct RoomOptions {
    RoomSettings settings;
    Properties properties;
    std::string lobby;
    // The properties that the lobby's filter may ask about.
    std::vector<std::string> lobbyProperties;
    bool publishUserIds = false;
};

struct Player {
    ActorNumber actor = 0;
    // Empty unless the room publishes user ids.
    std::string userId;
    // Away, with the seat kept.
    bool isInactive = false;
    Properties properties;
};

struct NetworkObject {
    ObjectId id = 0;
    std::string templateName;

    ActorNumber GetCreator() const { return id / kObjectsPerActor; }
};

// What the service and every member know of a room.
struct Room {
    std::string name;
    RoomSettings settings;
    Properties properties;
    // In join order, inactive players included.
    std::vector<Player> players;
    std::vector<NetworkObject> objects;
    // A present player, or 0 when nobody is.
    ActorNumber master = 0;

    int GetPlayerCount() const { return static_cast<int>(players.size()); }
    bool IsFull() const { return GetPlayerCount() >= settings.maxPlayers; }
    Player* FindPlayer(ActorNumber actor);
    const Player* FindPlayer(ActorNumber actor) const;
    const NetworkObject* FindObject(ObjectId id) const;
    // The creator, or the master client while the creator is away; 0 when there is no such object.
    ActorNumber GetController(ObjectId id) const;
    void RemoveObject(ObjectId id);
};

}  // namespace rooms
