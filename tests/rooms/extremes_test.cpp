/*
 * Builds every hostile number case as ready-made message bytes and plays each one against a server
 * that also hosts an honest room. Fields pairs each number with a function that encodes it, the
 * connection stage it needs and its limit, and Extremes turns the type and limit into six values.
 * The test opens a new connection for each pair, brings it to the stage, sends the bytes and then
 * a ping. A pong or a broken connection counts as an answer. After each case a call in the honest
 * room must still arrive, exactly once.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cstdint>
#include <functional>

#include "rooms/hostile_client.h"
#include "rooms/protocol/messages.h"

namespace rooms::test {
namespace {

using Wide = std::int64_t;

// How far a connection has come before the tested bytes go out. Opened has sent nothing, Greeted
// has sent its hello, and Member has also made a room and an object in it.
enum class Stage { Opened, Greeted, Member };

// A request with one of its integers set, or the raw bytes of a message whose count or kind is that number.
struct Field {
    const char* what;
    // A request sent too early would test only the refusal of its stage, not the handling of its
    // number.
    Stage stage;
    // Returns the whole message, type byte included, ready for Link::Send.
    std::function<std::string(Wide)> bytes;
    // The field's type is int rather than a 64-bit number.
    bool isInt;
    // The largest value that the field may take, or the edge where its meaning changes.
    Wide limit;
};

// The bytes of a number as the encoding writes it: a Ping is its type and its one number.
std::string NumberBytes(Wide number) {
    // Taking the bytes from the real encoder keeps the hand-built messages in Fields in step with
    // the encoding.
    return Encode(request::Ping{number}).substr(1);
}

// Values for int fields already fit, except perhaps limit + 1: if the limit is INT_MAX, that one
// wraps to INT_MIN.
int Narrow(Wide number) {
    return static_cast<int>(number);
}

// Most entries let the encoder write a request with one odd number. The last ones join a type byte
// and NumberBytes by hand, because a count, length, kind or flag is something the encoder derives
// itself and would not write wrongly.
std::vector<Field> Fields() {
    const auto options = [](RoomSettings settings) { return RoomOptions{.settings = settings}; };
    const auto withValue = [](Wide number) { return Properties{{"C0", Value(number)}}; };
    return {
        {"hello's version", Stage::Opened,
         [](Wide v) {
             return Encode(request::Hello{Narrow(v), SecretOf("eve")});
         },
         true, kProtocolVersion},
        {"ping's time", Stage::Greeted, [](Wide v) { return Encode(request::Ping{v}); }, false, 0},
        {"created room's players", Stage::Greeted,
         [&](Wide v) {
             return Encode(request::CreateRoom{"", options({.maxPlayers = Narrow(v)})});
         },
         true, limits::kPlayers},
        {"created room's player time-to-live", Stage::Greeted,
         [&](Wide v) {
             return Encode(request::CreateRoom{"", options({.playerTtlMs = Narrow(v)})});
         },
         true, kKeepPlayerForever},
        {"created room's empty time-to-live", Stage::Greeted,
         [&](Wide v) {
             return Encode(request::CreateRoom{"", options({.emptyRoomTtlMs = Narrow(v)})});
         },
         true, limits::kEmptyRoomTtlMs},
        {"created room's property", Stage::Greeted,
         [&](Wide v) {
             return Encode(request::CreateRoom{"", {.properties = withValue(v), .lobbyProperties = {"C0"}}});
         },
         false, 0},
        {"random join's players", Stage::Greeted,
         [](Wide v) {
             return Encode(request::JoinRandomRoom{"", "", Narrow(v)});
         },
         true, limits::kPlayers},
        {"random join's filter", Stage::Greeted,
         [](Wide v) {
             // Here the number travels as text inside the filter, so it meets the filter's parser
             // and not the integer decoding: the lowest value arrives as "C0 =
             // -9223372036854775808".
             return Encode(request::JoinRandomRoom{"", "C0 = " + std::to_string(v), 0});
         },
         false, 0},
        {"settings' player time-to-live", Stage::Member,
         [](Wide v) { return Encode(request::ChangeSettings{{.playerTtlMs = Narrow(v)}}); }, true,
         kKeepPlayerForever},
        {"settings' empty time-to-live", Stage::Member,
         [](Wide v) { return Encode(request::ChangeSettings{{.emptyRoomTtlMs = Narrow(v)}}); }, true,
         limits::kEmptyRoomTtlMs},
        {"room property", Stage::Member,
         [&](Wide v) { return Encode(request::SetRoomProperties{withValue(v)}); }, false, 0},
        {"player property", Stage::Member,
         [&](Wide v) { return Encode(request::SetPlayerProperties{withValue(v)}); }, false, 0},
        {"created object's id", Stage::Member,
         [](Wide v) {
             // The limit and the value after it lie on either side of 2 * kObjectsPerActor, where
             // a multiple of the ids per actor begins.
             return Encode(request::CreateObject{{Narrow(v), "Seat"}});
         },
         true, 2 * kObjectsPerActor - 1},
        {"destroyed object's id", Stage::Member,
         [](Wide v) { return Encode(request::DestroyObject{Narrow(v)}); }, true, 2 * kObjectsPerActor - 1},
        {"called object's id", Stage::Member,
         [](Wide v) {
             return Encode(request::Call{Narrow(v), "Roll"});
         },
         true, 2 * kObjectsPerActor - 1},
        {"call's argument", Stage::Member,
         [](Wide v) {
             // 1001 is the object that the test makes for each Member connection, so the call
             // names an object of its own room and only the argument is extreme.
             return Encode(request::Call{1001, "Roll", {Value(v)}});
         },
         false, 0},
        {"event's code", Stage::Member,
         [](Wide v) {
             return Encode(request::RaiseEvent{Narrow(v), 1});
         },
         true, 0},
        {"event's value", Stage::Member,
         [](Wide v) {
             return Encode(request::RaiseEvent{1, Value(v)});
         },
         false, 0},
        {"request's type", Stage::Greeted, NumberBytes, false, 13},
        {"leave's flag", Stage::Member, [](Wide v) { return "\x05" + NumberBytes(v); }, false, 1},
        {"count of properties", Stage::Member, [](Wide v) { return "\x07" + NumberBytes(v); }, false,
         static_cast<Wide>(limits::kListLength)},
        {"count of arguments", Stage::Member,
         [](Wide v) {
             // A call without arguments ends in its argument count, a single zero byte. That byte
             // is replaced by the claimed count and no argument follows, so a claim of 5 is a
             // message that stops short, while 0 gives back the original call.
             const std::string call = Encode(request::Call{1001, "Roll"});
             return call.substr(0, call.size() - 1) + NumberBytes(v);
         },
         false, static_cast<Wide>(limits::kListLength)},
        {"length of a user id", Stage::Greeted, [](Wide v) { return "\x0d" + NumberBytes(v) + "abc"; }, false,
         3},
        {"kind of a value", Stage::Member,
         [](Wide v) { return "\x0c" + NumberBytes(1) + NumberBytes(v) + NumberBytes(0) + NumberBytes(0); },
         false, 3},
    };
}

// A limit of 0 yields 0 twice, which costs a repeated case and nothing else.
std::vector<Wide> Extremes(const Field& field) {
    // The sum is made in 64 bits, so limit + 1 does not overflow even where the limit is INT_MAX.
    if (field.isInt)
        return {INT_MIN, INT_MAX, -1, 0, field.limit, field.limit + 1};
    return {INT64_MIN, INT64_MAX, -1, 0, field.limit, field.limit + 1};
}

// Every integer of every request, at the ends of its type, at -1 and 0, and at its limit and one past it,
// is answered at once and leaves the server serving an honest room.
TEST_F(HostileClient, EveryIntegerOfEveryRequestAtItsExtremesIsAnsweredAtOnce) {
    const auto honest = rig.Gather("honest", {.settings = {.isVisible = false}}, {"ann", "bob"});
    const ObjectId seat = honest[0]->client.CreateObject("Seat");
    rig.Settle();
    // Drops what the set-up left in the second player's log, since the check after each case
    // matches the log exactly.
    honest[1]->Heard();
    int device = 0;
    for (const Field& field : Fields()) {
        for (const Wide value : Extremes(field)) {
            SCOPED_TRACE(testing::Message() << field.what << " = " << value);
            // A case may break its connection, so each gets a new one, and a new secret with it.
            std::unique_ptr<Link> link = rig.CreateLinkFrom(kAttackerAddress);
            link->Open();
            ++device;
            if (field.stage != Stage::Opened)
                link->Send(Encode(request::Hello{.secret = SecretOf("eve" + std::to_string(device))}));
            // The answers to these two requests are not awaited here. The receive loop below reads
            // past them while it looks for a pong.
            if (field.stage == Stage::Member) {
                link->Send(Encode(request::CreateRoom{"", {.settings = {.maxPlayers = 8}}}));
                link->Send(Encode(request::CreateObject{{1001, "Seat"}}));
            }
            link->Send(field.bytes(value));
            // The pong shows that the server got past the tested message, even when that message
            // has no answer of its own.
            link->Send(Encode(request::Ping{}));
            const Millis sent = rig.now;
            bool isAnswered = false;
            // Each round empties the link, and value() throws on a notice that cannot be decoded,
            // which fails the test. A server that hangs up has answered too.
            rig.Until([&] {
                link->Pump();
                while (const auto message = link->Receive())
                    isAnswered |= std::holds_alternative<notice::Pong>(DecodeNotice(*message).value());
                return isAnswered || link->IsBroken();
            });
            EXPECT_LT(rig.now - sent, 1000);

            // A honest member makes one call a case, far within its share of the room.
            rig.now += 100;
            // The case's number is the argument, so a late or repeated call from an earlier case
            // cannot pass for this one: case 7 must be heard as "1 called 1001.Count[7]".
            honest[0]->client.Call(seat, "Count", {device});
            rig.Settle();
            EXPECT_THAT(honest[1]->Heard(),
                        testing::ElementsAre("1 called 1001.Count[" + std::to_string(device) + "]"));
        }
    }
}

}  // namespace
}  // namespace rooms::test
