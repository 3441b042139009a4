#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rooms/protocol/messages.h"
#include "rooms/rig.h"

namespace rooms::test {

constexpr std::uint8_t kFinal = 0x80;
constexpr std::uint8_t kBinary = 2, kClose = 8, kPing = 9, kPong = 10;

// A client frame. Its header may claim a size other than that of the payload, as a liar's would.
std::string Masked(std::uint8_t first, std::string_view payload, std::size_t claimed = SIZE_MAX);

struct Heard {
    int opcode = -1;
    std::string payload;
};

// The code of a close frame.
int CloseCode(const Heard& frame);
std::optional<Notice> Decode(const std::optional<Heard>& frame);

// A bare TCP connection that speaks WebSocket by hand, so that it can send what no client of ours would.
class HandMadeClient {
public:
    // `early` goes in the same write as the upgrade request, as a client in a hurry would send it. The
    // connection comes from `from`, another loopback address for another device's network.
    // A receive buffer of some size makes a slow link of it, whose socket fills as soon as it stops reading.
    explicit HandMadeClient(Rig& rig, std::string_view early = "", const char* from = "127.0.0.1",
                            int receiveBuffer = 0);
    HandMadeClient(const HandMadeClient&) = delete;
    ~HandMadeClient();

    void Write(std::string_view bytes);
    // Whether the connection took it all, as it may not once the server has closed it.
    bool TryWrite(std::string_view bytes);
    // The next frame from the server, or nothing once it has closed the connection.
    std::optional<Heard> Next();
    // Reads and drops at most that many bytes, as a slow link takes them; false once the server has closed
    // the connection.
    bool Drain(std::size_t most);
    // Whether the server has closed the connection or sent anything, without waiting.
    bool HasHeardAnything();
    // Gives the server's end of the connection, which lives in this process, a send buffer of that size,
    // so that the server's writes wait as soon as this end stops reading, as over a slow link.
    void ShrinkServerEnd(int sendBuffer);

private:
    // Whether the connection is still open.
    bool Receive();
    std::optional<Heard> Take();

    Rig& _rig;
    int _socket;
    std::string _bytes;
};

}  // namespace rooms::test
