/*
 * Drives clients and their server, over memory or sockets, on a clock that moves only when a test
 * moves it. A User turns its client's callbacks into short lines of text, which tests compare with
 * what they expect. Rig makes the users and steps the server's side and then theirs. Settle sends
 * a marker request through each client and waits for its answer, so that what was sent before has
 * been dealt with when a test looks at the logs.
 */
#include "rooms/rig.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace rooms::test {
namespace {

// Settle looks for a user of this id, and OnUserFound counts the answer instead of logging it, so
// settling leaves no line in a log.
constexpr const char* kBarrier = "barrier";
// Milliseconds of real time, not of the rig's clock.
constexpr Millis kPatience = 60'000;

int Code(auto enumerator) {
    return static_cast<int>(enumerator);
}

}  // namespace

// A list of 1 and "two" becomes "[1 two]", and an empty one "[]". Text and integers look alike
// here: 7 and "7" both give "7". A value that is no list, text or integer shows as "null".
std::string Show(const Value& value) {
    if (const Value::List* list = value.AsList()) {
        Log items;
        std::ranges::transform(*list, std::back_inserter(items), Show);
        return fmt::format("[{}]", fmt::join(items, " "));
    }
    return value.AsText() ? *value.AsText() : value.AsInt() ? std::to_string(*value.AsInt()) : "null";
}

// The same name gives the same secret in every process, so a client started anew can come back as
// the same device.
std::string SecretOf(const std::string& name) {
    return "the device secret of " + name;
}

// Each device's own clock is wrong in its own way.
User::User(std::unique_ptr<Link> link, Clock clock, const std::string& name)
    : client(
          std::move(link), [clock, error = name.front() * 77'777] { return clock() - error; },
          SecretOf(name)) {
    client.AddListener(*this);
}

void User::OnConnectedToMaster() {
    log.push_back("connected");
}
void User::OnDisconnected(DisconnectCause cause) {
    // The cause's number is the index, so the names must keep the order of the enumerators, and a
    // new cause needs a name here.
    constexpr const char* kCauses[] = {"by client", "broken", "timed out", "refused"};
    log.push_back(fmt::format("disconnected {}", kCauses[Code(cause)]));
}
void User::OnJoinedRoom() {
    log.push_back("joined");
}
void User::OnLeftRoom() {
    log.push_back("left");
}
void User::OnCreateRoomFailed(Result result) {
    log.push_back(fmt::format("create failed {}", Code(result)));
}
void User::OnJoinRoomFailed(Result result) {
    log.push_back(fmt::format("join failed {}", Code(result)));
}
void User::OnJoinRandomFailed(Result result) {
    log.push_back(fmt::format("random failed {}", Code(result)));
}
void User::OnSceneRequested(const std::string& scene) {
    log.push_back("scene " + scene);
}
void User::OnPlayerEnteredRoom(const Player& player) {
    log.push_back(fmt::format("{} entered", player.actor));
}
void User::OnPlayerLeftRoom(const Player& player) {
    // "3 away" means that the player is inactive and may come back to the seat; "3 gone" means
    // that it left for good.
    log.push_back(fmt::format("{} {}", player.actor, player.isInactive ? "away" : "gone"));
}
void User::OnObjectCreated(const NetworkObject& object) {
    log.push_back(fmt::format("created {} {}", object.id, object.templateName));
}
void User::OnObjectDestroyed(ObjectId id) {
    log.push_back(fmt::format("destroyed {}", id));
}
void User::OnRemoteCall(const RemoteCall& call) {
    // The arguments bring their own brackets, so a call without any reads "1 called 3001.Roll[]".
    log.push_back(
        fmt::format("{} called {}.{}{}", call.sender, call.object, call.name, Show(call.arguments)));
}
void User::OnRemoteCallRefused() {
    log.push_back("call refused");
}
void User::OnEvent(const CustomEvent& event) {
    log.push_back(fmt::format("{} raised {} {}", event.sender, event.code, Show(event.content)));
}
void User::OnUserFound(const UserLocation& location) {
    if (location.userId == kBarrier)
        ++answers;
    else
        log.push_back(location.isOnline ? "found in '" + location.roomName + "'" : "not found");
}
void User::OnRefused(Result result) {
    log.push_back(fmt::format("refused {}", Code(result)));
}

Rig::Rig(Wire wire, server::Options options, const std::string& authorityFile) {
    // The clock reads this rig's own field at each call, so the rig must stay where it was made.
    options.clock = [this] { return now; };
    // Port 0 lets the system pick a free port; the address to connect to is therefore asked of the
    // server once it exists.
    if (options.listen.host.empty())
        options.listen = ParseAddress("127.0.0.1:0");
    if (wire == Wire::Memory)
        _memory.emplace(options.clock);
    else
        _sockets.emplace(server.emplace(options).GetAddress(), authorityFile);
}

std::unique_ptr<Link> Rig::CreateLink() {
    return _memory ? _memory->CreateLink(line) : _sockets->CreateLink();
}

std::unique_ptr<Link> Rig::CreateLinkFrom(const std::string& localHost) {
    // Links from one local host share a network, made at the first request. This needs the server,
    // so it works only over sockets.
    auto [network, isNew] = _networksFrom.try_emplace(localHost, server->GetAddress());
    if (isNew)
        network->second.SetLocalHost(localHost);
    return network->second.CreateLink();
}

User& Rig::Add(const std::string& name) {
    return Add(name, CreateLink());
}

User& Rig::Add(const std::string& name, std::unique_ptr<Link> link) {
    return _users.emplace_back(
        std::move(link), [this] { return now; }, name);
}

User& Rig::Connect(const std::string& name) {
    User& user = Add(name);
    user.client.Connect();
    Settle();
    EXPECT_EQ(user.Heard(), Log{"connected"});
    return user;
}

std::vector<User*> Rig::Gather(const std::string& room, const RoomOptions& options, const Log& names) {
    std::vector<User*> members;
    for (const std::string& name : names) {
        Client& client = members.emplace_back(&Connect(name))->client;
        // The first name creates the room and the others join one by one, each settled before the
        // next, so actor numbers follow the order of names: with ann and bob, bob is 2.
        members.size() == 1 ? client.CreateRoom(room, options) : client.JoinRoom(room);
        Settle();
        EXPECT_TRUE(client.IsInRoom());
    }
    // Tests start with empty logs, without the lines about members coming in.
    for (User* member : members)
        member->log.clear();
    return members;
}

// The server's side goes first, so what a client sends while polled here waits for a later step.
// The rig's clock doesn't move.
void Rig::Step() {
    if (server)
        server->Poll();
    else
        _memory->Pump();
    for (User& user : _users) {
        if (!user.isFrozen)
            user.client.Poll();
    }
}

void Rig::Until(const std::function<bool()>& condition) {
    // The limit needs the real clock, since the rig's stands still while this waits. A failed
    // assertion returns only from here, and the caller goes on.
    const Clock realTime = RealClock();
    for (const Millis limit = realTime() + kPatience; !condition(); Step())
        ASSERT_LT(realTime(), limit) << "it never happened";
}

// Answers come in order. After one round trip each, the service has seen all that was sent; after a second
// one, everybody has heard the outcome.
void Rig::Settle() {
    for (int round = 0; round < 2; ++round) {
        for (User& user : _users) {
            // A frozen client isn't polled, so waiting for its answer would last until the limit.
            if (user.isFrozen)
                continue;
            Client& client = user.client;
            Step();
            // A disconnected client will get no answer, so it counts as settled in both waits.
            Until([&] { return client.IsConnectedAndReady() || client.IsDisconnected(); });
            const int before = user.answers;
            client.FindUser(kBarrier);
            Until([&] { return user.answers > before || client.IsDisconnected(); });
        }
    }
}

void Rig::Advance(Millis time) {
    constexpr Millis kStride = 1000;
    // Time passes in strides of at most a second, with everyone settled after each, so that what
    // falls due early is heard before later things happen. For 2500 the strides are 1000, 1000 and
    // 500; zero does nothing.
    for (; time > 0; time -= kStride) {
        now += std::min(time, kStride);
        Settle();
    }
}

}  // namespace rooms::test
