/*
 * Checks the shortcut by which calls and events are forwarded without being fully decoded.
 * ReadCall and ReadEvent pick out of a request's bytes what forwarding needs, and EncodeCalled and
 * EncodeEventRaised put the sender in front. The ordinary decoder and encoder are the yardstick:
 * the output must match theirs byte for byte, and the shortcut must accept exactly the requests of
 * its kind that DecodeRequest accepts. Each pair of tests covers these two halves, first for calls
 * and then for events.
 */
#include <gmock/gmock.h>

#include "rooms/protocol/limits.h"
#include "rooms/protocol/messages.h"

namespace rooms::test {
namespace {

// Puts "deep" inside as many lists as depth says: Nest(1) is ["deep"].
Value Nest(int depth) {
    return depth == 0 ? Value("deep") : Value(Value::List{Nest(depth - 1)});
}

// The service passes a call on as it came: what the others receive has to be what decoding the call and
// encoding its notice would have sent them.
TEST(CallBytes, AreSentOnAsTheNoticeThatDecodingAndEncodingWouldMake) {
    // Values at the edges of the format: a negative id, an empty name, no arguments, a null, an
    // integer beyond 32 bits and a list of the greatest length allowed.
    const std::vector<request::Call> calls{
        {.object = 1001, .name = "RollRpc", .arguments = {3, 4}},
        {.object = -7, .name = "", .arguments = {}},
        {.object = 8999, .name = "MoveRPC", .arguments = {Value(), "text", std::int64_t{1} << 62, Nest(3)}},
        {.object = 2001, .name = "Load", .arguments = {Value::List(limits::kListLength, Value(-1))}},
    };
    for (const request::Call& call : calls) {
        SCOPED_TRACE(call.name);
        const std::string bytes = Encode(Request(call));
        const std::optional<CallBytes> read = ReadCall(bytes);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->object, call.object);
        // A million does not fit into one byte, so the sender's number is also tried at a greater
        // length.
        for (const ActorNumber sender : {1, 8, 1'000'000})
            EXPECT_EQ(EncodeCalled(sender, *read).GetMessage(), Encode(Notice(notice::Called{sender, call})));
    }
}

// Whatever the full decoding refuses is refused here too, so that no peer is sent what it cannot read.
TEST(CallBytes, AreTakenExactlyWhenTheDecoderTakesThem) {
    const std::string call = Encode(Request(request::Call{.object = 1001, .name = "Roll", .arguments = {5}}));
    const std::string tooLong = Encode(
        Request(request::Call{.object = 1001, .arguments = {std::string(limits::kRequestBytes, 'x')}}));
    // Without arguments the message ends in the byte that holds their count, which the next two
    // lines overwrite by hand.
    std::string longList = Encode(Request(request::Call{.object = 1001, .name = "List"}));
    // The count goes out doubled, seven bits to a byte, lowest first, with the top bit set while
    // more follow. A count of 300 would be 600, sent as 0xd8 and 0x04. Two bytes are enough only
    // while the doubled count stays below 16384.
    longList.back() = static_cast<char>((2 * (limits::kListLength + 1) & 0x7f) | 0x80);
    longList += static_cast<char>(2 * (limits::kListLength + 1) >> 7);
    // The table names no expected outcome, because DecodeRequest supplies it for each row. Several
    // rows come in pairs on either side of a limit, such as nesting at kNesting and at one less.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a whole call", call},
        {"another request", Encode(Request(request::Ping{.sentAt = 5}))},
        {"a byte too many", call + '\0'},
        {"a byte too few", call.substr(0, call.size() - 1)},
        {"a type past the last", std::string{'\x7e'} + call.substr(1)},
        {"an object id beyond an int",
         Encode(Request(request::Call{})).substr(0, 1) + "\xff\xff\xff\xff\x7f" + std::string(2, '\0')},
        {"a value nested too deep",
         Encode(Request(request::Call{.object = 1001, .arguments = {Nest(limits::kNesting)}}))},
        {"a value nested as deep as may be",
         Encode(Request(request::Call{.object = 1001, .arguments = {Nest(limits::kNesting - 1)}}))},
        {"a value of an unknown kind", call.substr(0, call.size() - 2) + "\x08\x00"},
        {"a list longer than lists may be", longList + std::string(limits::kListLength + 1, '\0')},
        {"a request larger than requests may be", tooLong},
        {"nothing", ""},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        const std::optional<Request> decoded = DecodeRequest(bytes);
        // Bytes that decode to another kind of request count as a refusal here, as with the Ping.
        const bool isCall = decoded && std::holds_alternative<request::Call>(*decoded);
        EXPECT_EQ(ReadCall(bytes).has_value(), isCall);
    }
}

// An event raised in a room is passed on as it came too, whether or not it goes back to its sender.
TEST(EventBytes, AreSentOnAsTheNoticeThatDecodingAndEncodingWouldMake) {
    // The contents are a long list, a null and the deepest nesting allowed, with codes that are
    // small, negative and too large for 16 bits.
    const std::vector<request::RaiseEvent> events{
        {.code = 1,
         .content = Value::List{std::int64_t{1} << 40, std::string(900, 'x')},
         .includeSender = true},
        {.code = -3, .content = Value(), .includeSender = false},
        {.code = 70'000, .content = Nest(limits::kNesting - 1), .includeSender = true},
    };
    for (const request::RaiseEvent& event : events) {
        SCOPED_TRACE(event.code);
        const std::string bytes = Encode(Request(event));
        const std::optional<EventBytes> read = ReadEvent(bytes);
        ASSERT_TRUE(read.has_value());
        // Checked by itself because the notice does not carry the flag, so comparing the bytes
        // below could not reveal a wrong one.
        EXPECT_EQ(read->includeSender, event.includeSender);
        for (const ActorNumber sender : {1, 8, 1'000'000})
            EXPECT_EQ(EncodeEventRaised(sender, *read).GetMessage(),
                      Encode(Notice(notice::EventRaised{sender, event.code, event.content})));
    }
}

TEST(EventBytes, AreTakenExactlyWhenTheDecoderTakesThem) {
    // Code 4 takes the single byte after the type and the flag is the last byte; the cases below
    // cut and replace at these places.
    const std::string event =
        Encode(Request(request::RaiseEvent{.code = 4, .content = "hi", .includeSender = true}));
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a whole event", event},
        {"a call", Encode(Request(request::Call{.object = 1001, .name = "Roll"}))},
        {"a byte too many", event + '\0'},
        {"a byte too few", event.substr(0, event.size() - 1)},
        {"a flag that is neither", event.substr(0, event.size() - 1) + '\x02'},
        {"a code beyond an int", event.substr(0, 1) + "\xff\xff\xff\xff\x7f" + event.substr(2)},
        {"a value nested too deep", Encode(Request(request::RaiseEvent{.content = Nest(limits::kNesting)}))},
        {"a request larger than requests may be",
         Encode(Request(request::RaiseEvent{.content = std::string(limits::kRequestBytes, 'x')}))},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        const std::optional<Request> decoded = DecodeRequest(bytes);
        // A sound call decodes but is no event, so ReadEvent has to turn it down.
        const bool isEvent = decoded && std::holds_alternative<request::RaiseEvent>(*decoded);
        EXPECT_EQ(ReadEvent(bytes).has_value(), isEvent);
    }
}

}  // namespace
}  // namespace rooms::test
