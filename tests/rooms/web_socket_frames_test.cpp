#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "rooms/protocol/limits.h"
#include "rooms/protocol/messages.h"
#include "rooms/rig.h"

namespace rooms::test {
namespace {

constexpr std::uint8_t kFinal = 0x80;
constexpr std::uint8_t kBinary = 2, kClose = 8, kPing = 9, kPong = 10;

// A client frame. Its header may claim a size other than that of the payload, as a liar's would.
std::string Masked(std::uint8_t first, std::string_view payload, std::size_t claimed = SIZE_MAX) {
    const std::size_t size = claimed == SIZE_MAX ? payload.size() : claimed;
    std::string frame{static_cast<char>(first)};
    if (size < 126) {
        frame += static_cast<char>(0x80 | size);
    } else {
        frame += static_cast<char>(0x80 | 126);
        frame += static_cast<char>(size >> 8);
        frame += static_cast<char>(size & 0xff);
    }
    const char key[4] = {0x12, 0x34, 0x56, 0x78};
    frame.append(key, 4);
    for (std::size_t at = 0; at < payload.size(); ++at)
        frame += static_cast<char>(payload[at] ^ key[at % 4]);
    return frame;
}

struct Heard {
    int opcode = -1;
    std::string payload;
};

// A bare TCP connection that speaks WebSocket by hand, so that it can send what no client of ours would.
class HandMadeClient {
public:
    // `early` goes in the same write as the upgrade request, as a client in a hurry would send it.
    explicit HandMadeClient(Rig& rig, std::string_view early = "") : _rig(rig) {
        const int port = std::stoi(rig.server->GetAddress().port);
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("The server does not answer");
        Write(
            "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n" +
            std::string(early));
        _rig.Until([&] { return Receive() && _bytes.find("\r\n\r\n") != std::string::npos; });
        EXPECT_THAT(_bytes, testing::StartsWith("HTTP/1.1 101"));
        _bytes.erase(0, _bytes.find("\r\n\r\n") + 4);
    }
    ~HandMadeClient() { close(_socket); }

    void Write(std::string_view bytes) {
        ASSERT_EQ(send(_socket, bytes.data(), bytes.size(), 0), bytes.size());
    }

    // The next frame from the server, or nothing once it has closed the connection.
    std::optional<Heard> Next() {
        std::optional<Heard> frame;
        _rig.Until([&] { return (frame = Take()) || !Receive(); });
        return frame;
    }

private:
    // Whether the connection is still open.
    bool Receive() {
        char buffer[4096];
        const ssize_t got = recv(_socket, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0)
            _bytes.append(buffer, got);
        return got > 0 || (got < 0 && errno == EAGAIN);
    }

    std::optional<Heard> Take() {
        if (_bytes.size() < 2)
            return std::nullopt;
        std::size_t header = 2, size = _bytes[1] & 0x7f;
        if (size == 126) {
            header = 4;
            size = static_cast<unsigned char>(_bytes[2]) << 8 | static_cast<unsigned char>(_bytes[3]);
        }
        if (_bytes.size() < header + size)
            return std::nullopt;
        Heard frame{_bytes[0] & 0x0f, _bytes.substr(header, size)};
        _bytes.erase(0, header + size);
        return frame;
    }

    Rig& _rig;
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
    std::string _bytes;
};

std::optional<Notice> Decode(const std::optional<Heard>& frame) {
    if (!frame || frame->opcode != kBinary)
        return std::nullopt;
    return DecodeNotice(frame->payload);
}

TEST(WebSocketFrames, FragmentsPingsAndFramesSplitOrBatchedAreAllHeardInOrder) {
    Rig rig(Wire::WebSocket);
    HandMadeClient client(rig);
    const std::string hello = Encode(request::Hello{.secret = SecretOf("ann")});
    const std::string ping = Masked(kFinal | kBinary, Encode(request::Ping{7}));
    // A fragmented greeting with a ping inside it, and a request after it, in one write.
    client.Write(Masked(kBinary, hello.substr(0, 5)) + Masked(kFinal | kPing, "there?") +
                 Masked(kFinal, hello.substr(5)) + ping);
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
    rig.Step();
    client.Write(ping.substr(1));
    const auto second = Decode(client.Next());
    ASSERT_TRUE(second);
    EXPECT_EQ(std::get<notice::Pong>(*second).sentAt, 7);
}

TEST(WebSocketFrames, AHelloInTheSameWriteAsTheUpgradeIsAnswered) {
    Rig rig(Wire::WebSocket);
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
    const Case cases[] = {
        {"unmasked", std::string{char(kFinal | kBinary), 1, 'x'}, 1002},
        {"reserved bit", Masked(kFinal | 0x40 | kBinary, "x"), 1002},
        {"unknown opcode", Masked(kFinal | 3, "x"), 1002},
        {"continuation of nothing", Masked(kFinal, "x"), 1002},
        {"fragmented ping", Masked(kPing, "x"), 1002},
        {"too big", Masked(kFinal | kBinary, "", limits::kRequestBytes + 1), 1009},
        {"too big in fragments",
         Masked(kBinary, std::string(limits::kRequestBytes, 'x')) + Masked(kFinal, "x"), 1009},
    };
    Rig rig(Wire::WebSocket);
    HandMadeClient bystander(rig);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        HandMadeClient client(rig);
        client.Write(test.bytes);
        const std::optional<Heard> goodbye = client.Next();
        ASSERT_TRUE(goodbye);
        EXPECT_EQ(goodbye->opcode, kClose);
        ASSERT_EQ(goodbye->payload.size(), 2u);
        EXPECT_EQ(static_cast<unsigned char>(goodbye->payload[0]) << 8 |
                      static_cast<unsigned char>(goodbye->payload[1]),
                  test.code);
        EXPECT_FALSE(client.Next());
    }
    bystander.Write(Masked(kFinal | kPing, "still here"));
    const std::optional<Heard> pong = bystander.Next();
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->payload, "still here");
}

}  // namespace
}  // namespace rooms::test
