/*
 * Two endless loops share one flag: the first sends this device's id to the room, the id's return
 * raises the flag, and the second lowers it at each check or, finding it down, asks to rejoin.
 */
#include "online/connection/connection_ui_manager.h"

#include "engine/core/random.h"

namespace Zuvo::Dadova {
namespace {

constexpr int kLowestId = 1'111'111;
constexpr int kIdLimit = 9'999'999;
constexpr double kEchoInterval = 1;
// Longer than the echo interval: the echo sent at 1 s has half a second to return before the first
// check at 1.5 s.
constexpr double kCheckInterval = 1.5;

}  // namespace

void ConnectionUIManager::SendIdToAll() {
    Rooms().RaiseEvent(eventCode, rooms::Value::List{myId}, rooms::Receivers::All);
}

bool ConnectionUIManager::IsMyId(const rooms::CustomEvent& event) const {
    const rooms::Value::List* content = event.content.AsList();
    return content && !content->empty() && content->front().AsInt() == myId;
}

void ConnectionUIManager::OnStart() {
    myId = Random::Int(kLowestId, kIdLimit);
    if (!sendPingToAllCo)
        sendPingToAllCo = StartTask(SendPingToAll());
    if (!checkConnectionCo)
        checkConnectionCo = StartTask(CheckConnection());
}

void ConnectionUIManager::OnEvent(const rooms::CustomEvent& event) {
    if (event.code == eventCode && IsMyId(event))
        connected = true;
}

Task ConnectionUIManager::SendPingToAll() {
    while (true) {
        co_await RealSeconds(kEchoInterval);
        SendIdToAll();
    }
}

Task ConnectionUIManager::CheckConnection() {
    while (true) {
        co_await RealSeconds(kCheckInterval);
        // Reading also clears the flag, so an old echo cannot vouch for the next interval.
        if (!std::exchange(connected, false)) {
            Log::Info("I am not Connected");
            Rooms().ReconnectAndRejoin();
        }
    }
}

}  // namespace Zuvo::Dadova
