#pragma once

#include "core/behaviour.h"
#include "rooms/client/client.h"

namespace Zuvo::Dadova {

// The current app's connection to the room service.
rooms::Client& Rooms();
// Called once by the app, before any scene is built. The client has to outlive the app's components.
void SetRooms(rooms::Client& client);

// The text under a property of the current room; empty when it is missing or of another kind.
std::string GetRoomText(const std::string& key);

// A behaviour that hears the room service while it is enabled.
class RoomCallbacks : public CustomBehaviour, public rooms::Listener {
public:
    ~RoomCallbacks() override { RemoveCallBackTarget(); }

    void AddCallBackTarget();
    void RemoveCallBackTarget();

    void OnEnable() override { AddCallBackTarget(); }
    void OnDisable() override { RemoveCallBackTarget(); }

private:
    rooms::Client* _client = nullptr;
};

}  // namespace Zuvo::Dadova
