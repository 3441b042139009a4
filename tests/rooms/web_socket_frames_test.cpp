/*
 * Speaks WebSocket to the server frame by frame and checks what is heard in return. Each test
 * starts a Rig, connects one or more HandMadeClients to it, writes bytes built with Masked and
 * reads the replies with Next. A reply is an optional, so it is asserted before it is looked into.
 * The cases cover how messages may be cut up or run together, many connections at once, and the
 * close code that each kind of broken frame earns.
 */
#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "rooms/hand_made_client.h"
#include "rooms/protocol/limits.h"

namespace rooms::test {
namespace {

TEST(WebSocketFrames, FragmentsPingsAndFramesSplitOrBatchedAreAllHeardInOrder) {
    Rig rig(Wire::WebSocket);
    HandMadeClient client(rig);
    const std::string hello = Encode(request::Hello{.secret = SecretOf("ann")});
    // The 7 comes back as sentAt in the Pong, which ties the answer to this very request.
    const std::string ping = Masked(kFinal | kBinary, Encode(request::Ping{7}));
    // A fragmented greeting with a ping inside it, and a request after it, in one write.
    client.Write(Masked(kBinary, hello.substr(0, 5)) + Masked(kFinal | kPing, "there?") +
                 Masked(kFinal, hello.substr(5)) + ping);
    // The pong comes before the welcome although the greeting began first: a control frame may
    // stand between fragments and is answered at once, while the greeting is whole only with its
    // last fragment.
    const std::optional<Heard> pong = client.Next();
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->opcode, kPong);
    EXPECT_EQ(pong->payload, "there?");
    const auto welcome = Decode(client.Next());
    ASSERT_TRUE(welcome);
    EXPECT_TRUE(std::holds_alternative<notice::Welcome>(*welcome));
    const auto answer = Decode(client.Next());
    ASSERT_TRUE(answer);
    EXPECT_EQ(std::get<notice::Pong>(*answer).sentAt, 7);

    // A request that arrives in two parts, the cut inside its header.
    client.Write(ping.substr(0, 1));
    // Stepping between the writes lets the server meet the first byte alone; otherwise both parts
    // could be waiting together and be read as one frame.
    rig.Step();
    client.Write(ping.substr(1));
    const auto second = Decode(client.Next());
    ASSERT_TRUE(second);
    EXPECT_EQ(std::get<notice::Pong>(*second).sentAt, 7);

    // A fragmented request whose parts arrive apart, with nothing of a frame left over between them.
    const std::string later = Encode(request::Ping{8});
    // Without kFinal the message stays open, and the last part, sent with no opcode, continues it.
    // The server must keep this one byte through the ping between them.
    client.Write(Masked(kBinary, later.substr(0, 1)));
    rig.Step();
    client.Write(Masked(kFinal | kPing, "between"));
    rig.Step();
    client.Write(Masked(kFinal, later.substr(1)));
    const std::optional<Heard> between = client.Next();
    ASSERT_TRUE(between);
    EXPECT_EQ(between->payload, "between");
    const auto third = Decode(client.Next());
    ASSERT_TRUE(third);
    EXPECT_EQ(std::get<notice::Pong>(*third).sentAt, 8);
}

// More connections than one wake-up serves have a frame waiting at once, each from an address of its own
// so that no address's share of the turn holds any back, and nothing else arrives after them.
TEST(WebSocketFrames, ConnectionsReadyAtOnceBeyondOneWakeUpAreAllAnswered) {
    constexpr int kConnections = 80;
    Rig rig(Wire::WebSocket);
    std::vector<std::unique_ptr<HandMadeClient>> clients;
    for (int serial = 0; serial < kConnections; ++serial) {
        const std::string from = "127.0.1." + std::to_string(serial + 1);
        clients.push_back(std::make_unique<HandMadeClient>(rig, "", from.c_str()));
    }
    // Every client writes before the first one reads, so that the frames wait together.
    for (const auto& client : clients)
        client->Write(Masked(kFinal | kPing, "anyone?"));
    for (int serial = 0; serial < kConnections; ++serial) {
        SCOPED_TRACE(serial);
        const std::optional<Heard> pong = clients[serial]->Next();
        ASSERT_TRUE(pong);
        EXPECT_EQ(pong->payload, "anyone?");
    }
}

TEST(WebSocketFrames, AHelloInTheSameWriteAsTheUpgradeIsAnswered) {
    Rig rig(Wire::WebSocket);
    // The second argument goes out with the upgrade request, so the server must keep the bytes
    // that follow the HTTP header and read them as the first frame.
    HandMadeClient client(rig, Masked(kFinal | kBinary, Encode(request::Hello{.secret = SecretOf("ann")})));
    const auto welcome = Decode(client.Next());
    ASSERT_TRUE(welcome);
    EXPECT_TRUE(std::holds_alternative<notice::Welcome>(*welcome));
}

TEST(WebSocketFrames, ABrokenFrameClosesThatConnectionWithItsCode) {
    struct Case {
        const char* name;
        std::string bytes;
        int code;
    };
    // Code 1002 is a protocol error and 1009 a message too big. A close code is two bytes, the
    // high one first: "\x03\xed" is 3 * 256 + 237 = 1005, and "\x13\x88" is 5000, just past the
    // last usable range. The first oversized case announces one byte over the limit with an empty
    // payload, so the refusal cannot wait for the data. In the fragmented one each frame is within
    // the limit and only their sum exceeds it.
    const Case cases[] = {
        {"unmasked", std::string{char(kFinal | kBinary), 1, 'x'}, 1002},
        {"reserved bit", Masked(kFinal | 0x40 | kBinary, "x"), 1002},
        {"unknown opcode", Masked(kFinal | 3, "x"), 1002},
        {"continuation of nothing", Masked(kFinal, "x"), 1002},
        {"fragmented ping", Masked(kPing, "x"), 1002},
        {"close of one byte", Masked(kFinal | kClose, "\x03"), 1002},
        {"close with code 0", Masked(kFinal | kClose, std::string(2, '\0')), 1002},
        {"close with a code kept off the wire", Masked(kFinal | kClose, "\x03\xed"), 1002},
        {"close with a code of no range", Masked(kFinal | kClose, "\x13\x88"), 1002},
        {"too big", Masked(kFinal | kBinary, "", limits::kRequestBytes + 1), 1009},
        {"too big in fragments",
         Masked(kBinary, std::string(limits::kRequestBytes, 'x')) + Masked(kFinal, "x"), 1009},
    };
    Rig rig(Wire::WebSocket);
    // Connected before any of the broken clients and left open through all of them, to show that
    // only the offender is closed.
    HandMadeClient bystander(rig);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        HandMadeClient client(rig);
        client.Write(test.bytes);
        const std::optional<Heard> goodbye = client.Next();
        ASSERT_TRUE(goodbye);
        EXPECT_EQ(goodbye->opcode, kClose);
        EXPECT_EQ(CloseCode(*goodbye), test.code);
        // Nothing may follow the close frame.
        EXPECT_FALSE(client.Next());
    }
    bystander.Write(Masked(kFinal | kPing, "still here"));
    const std::optional<Heard> pong = bystander.Next();
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->payload, "still here");
}

}  // namespace
}  // namespace rooms::test
