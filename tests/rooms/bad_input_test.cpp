/*
 * Sends the service bytes that a well-behaved client would not, and checks that the sender gets a
 * refusal or loses its connection while other players' rooms stay as they were. Intruder writes to
 * a Link directly, and real clients in the same Rig act as witnesses. The tests go from a table of
 * single bad messages, through writes over the limits and a peer that stops reading, to a long run
 * of randomly mutated messages. SoundMessages and Mutate supply that last run.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <random>

#include "rooms/protocol/limits.h"
#include "rooms/protocol/messages.h"
#include "rooms/rig.h"

namespace rooms::test {
namespace {

// "kept" is the value that bad writes aim at; it must still be 1 afterwards.
const RoomOptions kTarget{.settings = {.maxPlayers = 8, .playerTtlMs = 1000}, .properties = {{"kept", 1}}};

// Speaks the protocol without the client's good manners.
class Intruder {
public:
    Intruder(Rig& rig, const std::string& name) : link(rig.CreateLink()), _rig(rig), _name(name) {}

    void Open() { link->Open(); }
    void Greet() {
        Open();
        link->Send(Encode(request::Hello{.secret = SecretOf(_name)}));
    }
    void Join(const std::string& room) {
        Greet();
        link->Send(Encode(request::JoinRoom{room}));
    }

    // The last refusal that the bytes drew, and whether they cost the connection.
    std::pair<Result, bool> Try(const std::string& bytes) {
        link->Send(bytes);
        // The Ping marks the end of the wait: once its Pong arrives, the bytes sent before it have
        // been dealt with. Without it, bytes that draw no reply would leave nothing to wait for.
        // If the bytes cost the connection, no Pong comes and the broken link ends the wait
        // instead.
        link->Send(Encode(request::Ping{}));
        Result result = Result::Ok;
        bool isAnswered = false;
        _rig.Until([&] {
            link->Pump();
            while (const auto message = link->Receive()) {
                const Notice notice = DecodeNotice(*message).value();
                isAnswered |= std::holds_alternative<notice::Pong>(notice);
                if (const auto* refused = std::get_if<notice::Refused>(&notice))
                    result = refused->result;
            }
            return isAnswered || link->IsBroken();
        });
        return {result, link->IsBroken()};
    }

    std::unique_ptr<Link> link;

private:
    Rig& _rig;
    std::string _name;
};

// Wraps 1 in as many lists as depth says: Nest(2) is [[1]].
Value Nest(int depth) {
    return depth == 0 ? Value(1) : Value(Value::List{Nest(depth - 1)});
}

Properties ManyProperties(int count) {
    Properties properties;
    while (count-- > 0)
        properties[std::to_string(count)] = 1;
    return properties;
}

TEST(BadInput, GetsAnErrorOrLosesItsConnectionAndChangesNothing) {
    // How far the intruder gets before it sends the bytes: connected only, greeted with a valid
    // secret, or a member of Ann's room.
    enum Stage { Opened, Greeted, Member };
    struct Case {
        const char* what;
        Stage stage;
        std::string bytes;
        Result result;
        bool closes;
    };
    // Object ids are the owner's number times 1000 plus a serial. Ann is player 1 and her Seat is
    // 1001, so the intruder, who joins as player 2, may touch neither 1001 nor 1002. 2000 lies in
    // the intruder's own range but has serial 0, which is refused as well.
    const Case cases[] = {
        {"no hello", Opened, Encode(request::JoinRoom{"room"}), Result::OutOfPlace, true},
        {"version", Opened, Encode(request::Hello{2, SecretOf("x")}), Result::WrongVersion, true},
        {"weak secret", Opened, Encode(request::Hello{.secret = "x"}), Result::NotAuthorised, true},
        {"empty", Member, "", Result::Malformed, true},
        {"unknown type", Member, "\x7e", Result::Malformed, true},
        {"cut short", Member, Encode(request::FindUser{"abc"}).substr(0, 3), Result::Malformed, true},
        {"trailing bytes", Member, Encode(request::Ping{}) + "x", Result::Malformed, true},
        {"nesting", Member, Encode(request::RaiseEvent{1, Nest(100)}), Result::Malformed, true},
        {"second hello", Member, Encode(request::Hello{.secret = SecretOf("ann")}), Result::OutOfPlace,
         false},
        {"outsider's write", Greeted, Encode(request::SetRoomProperties{{{"kept", 2}}}), Result::OutOfPlace,
         false},
        {"another's call", Member, Encode(request::Call{1001, "Roll"}), Result::NotController, false},
        {"another's destroy", Member, Encode(request::DestroyObject{1001}), Result::NotController, false},
        {"another's id", Member, Encode(request::CreateObject{{1002, "Seat"}}), Result::NotController, false},
        {"id of no serial", Member, Encode(request::CreateObject{{2000, "Seat"}}), Result::NotController,
         false},
        {"properties", Member, Encode(request::SetRoomProperties{ManyProperties(100)}), Result::LimitExceeded,
         false},
        {"room size", Greeted, Encode(request::CreateRoom{"", {.settings = {.maxPlayers = -1}}}),
         Result::LimitExceeded, false},
    };
    for (const Wire wire : {Wire::Memory, Wire::WebSocket}) {
        for (const Case& bad : cases) {
            SCOPED_TRACE(bad.what);
            // Each case gets a rig of its own, so a closed connection or a changed room cannot
            // affect the next one.
            Rig rig(wire);
            User& ann = *rig.Gather("room", kTarget, {"ann"})[0];
            ann.client.CreateObject("Seat");
            rig.Settle();
            Intruder intruder(rig, "eve");
            bad.stage == Opened    ? intruder.Open()
            : bad.stage == Greeted ? intruder.Greet()
                                   : intruder.Join("room");

            EXPECT_EQ(intruder.Try(bad.bytes), std::pair(bad.result, bad.closes));
            rig.Settle();
            // An assertion rather than an expectation, because the next lines dereference GetRoom.
            ASSERT_TRUE(ann.client.IsInRoom());
            EXPECT_EQ(ann.client.GetRoom()->properties, kTarget.properties);
            EXPECT_EQ(ann.client.GetRoom()->objects.size(), 1u);
            EXPECT_THAT(ann.Heard(), testing::Not(testing::Contains(testing::HasSubstr("called"))));
        }
    }
}

TEST(BadInput, WhatARoomRefusesIsTakenBackOnTheWriter) {
    Rig rig(Wire::Memory);
    Client& ann = rig.Gather("room", kTarget, {"ann"})[0]->client;
    // Leaves 100 bytes for the rest of the message, so each write fits into a request by itself
    // and a refusal has to come from the room.
    const std::string large(limits::kRequestBytes - 100, 'x');
    // Far enough apart that the writer's share of the room takes them all.
    for (const char* key : {"a", "b", "kept"}) {
        ann.SetRoomProperties({{key, large}});
        rig.Settle();
        rig.now += 5000;
    }
    // Counts up to and including the limit, which asks for one object more than the room may hold;
    // after settling, the surplus one must be gone from Ann's own copy too.
    for (std::size_t count = 0; count <= limits::kObjects; ++count)
        ann.CreateObject("Seat");
    rig.Settle();
    // Ann's copy shows her own write at once, so reading 1 here means that the refusal put the old
    // value back.
    EXPECT_EQ(ann.GetRoomProperty("kept"), 1);
    EXPECT_EQ(ann.GetRoom()->objects.size(), limits::kObjects);
}

TEST(BadInput, AnOversizedMessageOrAReaderThatNeverReadsIsCutOff) {
    Rig rig(Wire::WebSocket);
    User& ann = *rig.Gather("room", kTarget, {"ann"})[0];
    Intruder giant(rig, "giant");
    giant.Greet();
    // The text alone fills the limit, and the encoding around it takes the message over.
    EXPECT_TRUE(giant.Try(Encode(request::FindUser{std::string(limits::kRequestBytes, 'x')})).second);

    WebSocketNetwork ownNetwork(rig.server->GetAddress());
    Intruder deaf(rig, "deaf");
    // Replaces the link that the constructor took from the rig's network.
    deaf.link = ownNetwork.CreateLink();
    deaf.Join("room");
    // Waits for the Pong, so the join has been handled before the flood begins. From here on
    // nothing pumps or reads this link.
    deaf.Try(Encode(request::FindUser{}));
    const std::string large(limits::kRequestBytes - 100, 'x');
    // The condition itself does the sending: each round raises one large event for the deaf peer
    // and moves the clock by 100 ms, until Ann is told that player 2 is away.
    rig.Until([&] {
        ann.client.RaiseEvent(1, large, Receivers::Others);
        rig.now += 100;
        return !ann.log.empty() && ann.log.back() == "2 away";
    });
    EXPECT_TRUE(ann.client.IsInRoom());
    deaf.link.reset();
}

// The order matters to the fuzz test, which picks by index: 0 is the Hello, 1 the Ping, and 2 to 4
// are the three ways into "pit".
std::vector<std::string> SoundMessages() {
    const Properties properties{{"C0", 1}, {"text", "hello"}, {"list", Nest(2)}, {"gone", {}}};
    const Request requests[] = {
        request::Hello{.secret = SecretOf("eve")},
        request::Ping{12345},
        request::CreateRoom{
            "pit", {.settings = {.playerTtlMs = 500}, .properties = properties, .lobbyProperties = {"C0"}}},
        request::JoinRoom{"pit"},
        request::JoinRoom{"pit", true},
        request::JoinRandomRoom{"", "C0 = 1 AND C1 = -4", 4},
        request::LeaveRoom{true},
        request::ChangeSettings{{true, true, 700, 900}},
        request::SetRoomProperties{properties},
        request::SetPlayerProperties{properties},
        request::CreateObject{{1001, "Seat"}},
        request::CreateObject{{2001, "Seat"}},
        request::DestroyObject{1001},
        request::Call{2001, "Roll", {1, "two", Nest(1)}},
        request::RaiseEvent{3, Nest(1), true},
        request::FindUser{"somebody"},
    };
    std::vector<std::string> messages;
    for (const Request& request : requests)
        messages.push_back(Encode(request));
    return messages;
}

std::string Mutate(std::string bytes, const std::string& other, std::mt19937& random) {
    // Neither string may be empty, since both sizes serve as divisors. The result may be: cutting
    // at position 0 leaves nothing.
    const std::size_t at = random() % bytes.size();
    switch (random() % 8) {
        case 0:
            return bytes.substr(0, at);
        case 1:
            return bytes.substr(0, at) + other.substr(random() % other.size());
        case 2:
            return bytes.insert(at, random() % 12 + 1, static_cast<char>(random()));
        case 3:
            // One byte becomes five, so whatever follows is also read from a shifted position.
            return bytes.replace(at, 1, "\xff\xff\xff\xff\x0f");
        case 4:
            bytes[at] = static_cast<char>(random());
            return bytes;
        default:
            // Three of the eight draws end here. The shift is taken modulo 7, so one of the lower
            // seven bits flips and the top bit stays.
            bytes[at] ^= static_cast<char>(1 << random() % 7);
            return bytes;
    }
}

// DADOVA_FUZZ_MESSAGES=1000000 makes a soak of it.
TEST(BadInput, MutatedMessagesCrashNothingAndABystanderRoomLosesNothing) {
    const char* setting = std::getenv("DADOVA_FUZZ_MESSAGES");
    const int total = setting ? std::atoi(setting) : 30'000;
    const std::vector<std::string> sound = SoundMessages();
    // The message count is also the seed, so a run with the same count draws the same numbers
    // again.
    std::mt19937 random(total);
    const auto pick = [&] { return sound[random() % sound.size()]; };

    Rig rig(Wire::Memory);
    // Two seats for two players: the room is full, and no intruder can get in by joining.
    const auto bystanders = rig.Gather("bystanders' room", {.settings = {.maxPlayers = 2}}, {"ann", "bob"});
    const ObjectId seat = bystanders[0]->client.CreateObject("Seat");
    // A real client among the intruders has to survive whatever the service lets through.
    Client& victim = rig.Connect("victim").client;
    std::deque<Intruder> intruders;
    // Two intruders share the name "eve" and therefore her secret, which the sound Hello carries
    // too, so connections also compete for one identity.
    for (const char* name : {"eve", "eve", "max", "sam"})
        intruders.emplace_back(rig, name);

    Log expected{"created 1001 Seat"};
    for (int sent = 0; sent < total; ++sent) {
        Intruder& intruder = intruders[sent % intruders.size()];
        while (const auto message = intruder.link->Receive()) {
            // Whatever the service sends must decode. The mutated copy on the next line may be
            // refused, so its result is ignored; it only must not crash the decoder.
            ASSERT_TRUE(DecodeNotice(*message));
            DecodeNotice(Mutate(*message, pick(), random));
        }
        if (intruder.link->IsBroken()) {
            intruder.Greet();
            // Goes straight back into "pit" by creating, joining or rejoining it, so that later
            // messages meet a room and not just a greeting.
            intruder.link->Send(sound[2 + random() % 3]);
        }
        // About every fourth turn also sends an unaltered message, which keeps real state
        // changing. Index 0 is left out because a second Hello is out of place.
        if (random() % 4 == 0)
            intruder.link->Send(sound[1 + random() % (sound.size() - 1)]);
        intruder.link->Send(Mutate(pick(), pick(), random));
        if (sent % 100 == 0) {
            bystanders[0]->client.Call(seat, "Count", {sent});
            expected.push_back("1 called 1001.Count[" + std::to_string(sent) + "]");
            // The victim leaves at 0, 1000, 2000 and so on, and asks to join "pit" at the hundreds
            // between.
            sent % 1000 == 0 ? victim.LeaveRoom(false) : victim.JoinRoom("pit");
        }
        rig.now += 5;
        rig.Step();
    }
    rig.Settle();
    // The whole log is compared, so a call that is lost, repeated, reordered or added by an
    // intruder fails the test.
    EXPECT_EQ(bystanders[1]->Heard(), expected);
    EXPECT_FALSE(victim.IsDisconnected());
}

}  // namespace
}  // namespace rooms::test
