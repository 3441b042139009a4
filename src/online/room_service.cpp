/*
 * Holds one room client per app and connects behaviours to it as listeners; SetRooms has to run
 * before Rooms, which throws without a client.
 */
#include "online/room_service.h"

#include <stdexcept>

namespace Zuvo::Dadova {
namespace {

AppLocal<rooms::Client*> currentClient;

}  // namespace

rooms::Client& Rooms() {
    if (!*currentClient)
        throw std::logic_error("This app has no room service");
    return **currentClient;
}

void SetRooms(rooms::Client& client) {
    *currentClient = &client;
    client.SetFailureHandler([] { Log::CurrentException(nullptr); });
}

std::string GetRoomText(const std::string& key) {
    const std::string* text = Rooms().GetRoomProperty(key).AsText();
    return text ? *text : "";
}

void RoomCallbacks::AddCallBackTarget() {
    _client = &Rooms();
    _client->AddListener(*this);
}

void RoomCallbacks::RemoveCallBackTarget() {
    // The pointer is cleared as it is used, so disabling, destroying and destructing can each call
    // this.
    if (_client)
        std::exchange(_client, nullptr)->RemoveListener(*this);
}

}  // namespace Zuvo::Dadova
