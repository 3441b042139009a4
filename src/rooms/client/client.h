#pragma once

#include <memory>

#include "rooms/client/listener.h"
#include "rooms/clock.h"

namespace rooms {

class Link;

enum class ClientState { Disconnected, Connecting, Ready, Joining, InRoom, Leaving };
enum class Receivers { Others, All };

// One device's connection to the room service, with its copy of the room that it is in.
// An operation that makes no sense in the current state does nothing and returns false.
class Client {
public:
    Client(std::unique_ptr<Link> link, Clock clock, std::string deviceSecret);
    ~Client();

    // Sends, receives and calls the listeners. Call it once a frame.
    void Poll();
    void AddListener(Listener& listener);
    void RemoveListener(Listener& listener);
    // Takes an exception that leaves a listener, from inside the catch block; the other listeners still run.
    // Without a handler the exception leaves the client.
    void SetFailureHandler(std::function<void()> handler);

    ClientState GetState() const;
    bool IsDisconnected() const { return GetState() == ClientState::Disconnected; }
    bool IsConnectedAndReady() const { return GetState() == ClientState::Ready || IsInRoom(); }
    bool IsInRoom() const { return GetState() == ClientState::InRoom; }

    // The id to connect as; the service refuses one that is not this device's. Empty leaves it to the
    // service.
    void SetUserId(std::string userId);
    // Empty until the first connection.
    const std::string& GetUserId() const;
    // The shared clock in seconds. It keeps running while disconnected.
    double GetTime() const;
    // The last round trip in milliseconds.
    int GetPing() const;

    bool Connect();
    // A room keeps the seat for its player time-to-live.
    void Disconnect();
    // Connects and takes back the seat in the last room. A connection that still answers is left alone.
    bool ReconnectAndRejoin();

    // With an empty name the service picks one.
    bool CreateRoom(const std::string& name, const RoomOptions& options);
    bool JoinRoom(const std::string& name);
    bool RejoinRoom(const std::string& name);
    // The filter reads "C0 = 1 AND C1 = 4"; a size of 0 accepts any room.
    bool JoinRandomRoom(const std::string& lobby, const std::string& filter, int maxPlayers);
    bool LeaveRoom(bool becomeInactive);
    bool FindUser(const std::string& userId);
    void SetAutomaticSceneLoading(bool isOn);

    // None outside a room. The pointers last until the next operation or poll.
    const Room* GetRoom() const;
    const Player* GetLocalPlayer() const;
    bool IsMasterClient() const;
    // A null value when it is missing, and outside a room.
    const Value& GetRoomProperty(const std::string& key) const;

    // A write is readable here at once. A null value removes its key.
    bool SetRoomProperties(const Properties& changes);
    bool SetPlayerProperties(const Properties& changes);
    bool ChangeRoomSettings(const SettingsChange& change);

    // Creates an object on every client, here at once; 0 outside a room.
    ObjectId CreateObject(const std::string& templateName);
    bool DestroyObject(ObjectId id);
    void DestroyOwnObjects();
    bool Controls(ObjectId id) const;
    // Runs here before it returns, and on the others in room order. Only the object's controller may call.
    bool Call(ObjectId object, const std::string& name, const Value::List& arguments = {});
    bool RaiseEvent(int code, const Value& content, Receivers receivers);

private:
    class Session;
    std::unique_ptr<Session> _session;
};

}  // namespace rooms
