#pragma once

#include <deque>
#include <functional>
#include <map>
#include <utility>

#include "rooms/client/client.h"
#include "rooms/links/memory_network.h"
#include "rooms/links/web_socket_network.h"
#include "server/server.h"

namespace rooms::test {

using Log = std::vector<std::string>;

std::string Show(const Value& value);
std::string SecretOf(const std::string& name);

// A client that writes down what it hears.
struct User final : Listener {
    User(std::unique_ptr<Link> link, Clock clock, const std::string& name);

    // What it heard since the last call.
    Log Heard() { return std::exchange(log, {}); }

    void OnConnectedToMaster() override;
    void OnDisconnected(DisconnectCause cause) override;
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnCreateRoomFailed(Result result) override;
    void OnJoinRoomFailed(Result result) override;
    void OnJoinRandomFailed(Result result) override;
    void OnSceneRequested(const std::string& scene) override;
    void OnPlayerEnteredRoom(const Player& player) override;
    void OnPlayerLeftRoom(const Player& player) override;
    void OnObjectCreated(const NetworkObject& object) override;
    void OnObjectDestroyed(ObjectId id) override;
    void OnRemoteCall(const RemoteCall& call) override;
    void OnRemoteCallRefused() override;
    void OnEvent(const CustomEvent& event) override;
    void OnUserFound(const UserLocation& location) override;
    void OnRefused(Result result) override;

    Client client;
    Log log;
    // A frozen user neither sends nor receives, like a hung or unplugged device.
    bool isFrozen = false;
    int answers = 0;
};

enum class Wire { Memory, WebSocket };

// A service and its users on one thread and one virtual clock, over either kind of link.
class Rig {
public:
    // The server listens on any free port of 127.0.0.1 unless the options say where.
    explicit Rig(Wire wire, server::Options options = {}, const std::string& authorityFile = "");

    std::unique_ptr<Link> CreateLink();
    // Over loopback from another of its addresses, such as 127.0.0.2: another device's network.
    std::unique_ptr<Link> CreateLinkFrom(const std::string& localHost);
    // Not yet connected. Users of one name share a secret.
    User& Add(const std::string& name);
    User& Add(const std::string& name, std::unique_ptr<Link> link);
    User& Connect(const std::string& name);
    // Connects users, puts them into a new room in that order, and clears their logs.
    std::vector<User*> Gather(const std::string& room, const RoomOptions& options, const Log& names);

    void Step();
    // Fails the test when the condition never comes true.
    void Until(const std::function<bool()>& condition);
    // Returns when everything sent so far has reached everybody.
    void Settle();
    void Advance(Millis time);

    Millis now = 1'800'000'000'000;
    Line line;
    std::optional<server::Server> server;

private:
    std::optional<MemoryNetwork> _memory;
    std::optional<WebSocketNetwork> _sockets;
    std::map<std::string, WebSocketNetwork> _networksFrom;
    std::deque<User> _users;
};

}  // namespace rooms::test
