#pragma once

#include "online/room_service.h"

namespace Zuvo::Dadova {

// Sends an echo through the room every second, and asks for a new connection when none comes back.
// It belongs only where the device is in a room.
class ConnectionUIManager : public RoomCallbacks {
public:
    int eventCode = 3;

    void SendIdToAll();
    bool IsMyId(const rooms::CustomEvent& event) const;

    void OnStart() override;
    void OnEvent(const rooms::CustomEvent& event) override;

private:
    Task SendPingToAll();
    Task CheckConnection();

    int myId = 0;
    bool connected = false;
    TaskHandle sendPingToAllCo;
    TaskHandle checkConnectionCo;
};

}  // namespace Zuvo::Dadova
