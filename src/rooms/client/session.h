#pragma once

#include <algorithm>

#include "rooms/client/client.h"
#include "rooms/client/heartbeat.h"
#include "rooms/client/pending_writes.h"
#include "rooms/links/link.h"
#include "rooms/protocol/messages.h"

namespace rooms {

// The inside of a client: its state, and what each notice of the service does to it.
class Client::Session {
public:
    // What lasts from joining a room to leaving it.
    struct Membership {
        Room room;
        ActorNumber actor = 0;
        PendingWrites roomWrites;
        PendingWrites playerWrites;
        int lastObjectSerial = 0;
    };

    Session(std::unique_ptr<Link> link, Clock clock, std::string secret);

    void Poll();
    void Open(bool thenRejoin);
    void Drop(DisconnectCause cause);
    // False when the request is too big for the service to take.
    bool Send(const Request& request);
    bool Enter(const Request& request);
    void RemoveObject(ObjectId id);

    // A listener may add or remove listeners, and do anything to the client, while it is called.
    template <class... Parameters, class... Arguments>
    void Notify(void (Listener::*callback)(Parameters...), const Arguments&... arguments) {
        for (Listener* listener : std::vector(listeners)) {
            try {
                if (std::ranges::count(listeners, listener) > 0)
                    (listener->*callback)(arguments...);
            } catch (...) {
                if (!onFailure)
                    throw;
                onFailure();
            }
        }
    }

    Clock clock;
    Heartbeat heartbeat;
    ClientState state = ClientState::Disconnected;
    std::optional<Membership> membership;
    std::vector<Listener*> listeners;
    std::function<void()> onFailure;
    std::string claimedUserId;
    std::string userId;
    std::string lastRoomName;
    bool loadsScenes = false;

private:
    void ReceiveAll();
    void RequestScene(const Properties& properties);

    void Handle(notice::Welcome& notice);
    void Handle(notice::Pong& notice);
    void Handle(notice::Refused& notice);
    void Handle(notice::Joined& notice);
    void Handle(notice::Left& notice);
    void Handle(notice::UserFound& notice);
    template <class RoomNotice>
    void Handle(RoomNotice& notice);

    void Handle(Membership& member, notice::PlayerJoined& notice);
    void Handle(Membership& member, notice::PlayerLeft& notice);
    void Handle(Membership& member, notice::SettingsChanged& notice);
    void Handle(Membership& member, notice::RoomPropertiesChanged& notice);
    void Handle(Membership& member, notice::PlayerPropertiesChanged& notice);
    void Handle(Membership& member, notice::ObjectCreated& notice);
    void Handle(Membership& member, notice::ObjectDestroyed& notice);
    void Handle(Membership& member, notice::Called& notice);
    void Handle(Membership& member, notice::EventRaised& notice);

    std::unique_ptr<Link> _link;
    std::string _secret;
    bool _rejoinsWhenWelcomed = false;
    std::optional<DisconnectCause> _unreportedDisconnect;
};

}  // namespace rooms
