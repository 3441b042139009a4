/*
 * Speaks WebSocket over a plain TCP socket, with frames built and parsed by hand. The constructor
 * connects and upgrades, and leaves in _bytes whatever followed the response header. From then on
 * Receive appends what has arrived, without waiting, and Take cuts whole frames off the front,
 * while Next repeats the two under the rig's Until. Drain throws bytes away without passing them
 * through _bytes, so frames cannot be followed with Next after it has cut into one.
 */
#include "rooms/hand_made_client.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace rooms::test {

// SIZE_MAX as the claim means the payload's true size. The size written must fit in 16 bits, as
// the 64-bit length form is not produced.
std::string Masked(std::uint8_t first, std::string_view payload, std::size_t claimed) {
    const std::size_t size = claimed == SIZE_MAX ? payload.size() : claimed;
    std::string frame{static_cast<char>(first)};
    // A size of 5 becomes the single byte 0x85; 300 becomes 0xfe, 0x01, 0x2c. The top bit says
    // that the frame is masked, as a client's must be.
    if (size < 126) {
        frame += static_cast<char>(0x80 | size);
    } else {
        frame += static_cast<char>(0x80 | 126);
        frame += static_cast<char>(size >> 8);
        frame += static_cast<char>(size & 0xff);
    }
    const char key[4] = {0x12, 0x34, 0x56, 0x78};
    frame.append(key, 4);
    // Only the real payload is added, so a larger claim leaves the server waiting for the rest.
    for (std::size_t at = 0; at < payload.size(); ++at)
        frame += static_cast<char>(payload[at] ^ key[at % 4]);
    return frame;
}

// Gives -1 for other frames and for a close without a code or with a reason after it.
int CloseCode(const Heard& frame) {
    if (frame.opcode != kClose || frame.payload.size() != 2)
        return -1;
    // The code is big-endian: 0x03 0xf5 is 1013. Without the casts a byte such as 0xf5 could be
    // sign-extended and spoil the result.
    return static_cast<unsigned char>(frame.payload[0]) << 8 | static_cast<unsigned char>(frame.payload[1]);
}

// Empty for a closed connection, for a frame that is not binary and for a payload that does not
// decode.
std::optional<Notice> Decode(const std::optional<Heard>& frame) {
    if (!frame || frame->opcode != kBinary)
        return std::nullopt;
    return DecodeNotice(frame->payload);
}

HandMadeClient::HandMadeClient(Rig& rig, std::string_view early, const char* from, int receiveBuffer)
    : _rig(rig), _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Must come before connect, because TCP settles its window scaling during the handshake.
    if (receiveBuffer > 0)
        setsockopt(_socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in local{.sin_family = AF_INET, .sin_port = 0};
    inet_pton(AF_INET, from, &local.sin_addr);
    const int port = std::stoi(rig.server->GetAddress().port);
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // The kernel completes the connection for a listening socket, so connect returns before the
    // server has accepted it.
    if (bind(_socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        connect(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("The server does not answer");
    Write(
        "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n" +
        std::string(early));
    _rig.Until([&] { return Receive() && _bytes.find("\r\n\r\n") != std::string::npos; });
    EXPECT_THAT(_bytes, testing::StartsWith("HTTP/1.1 101"));
    // Frames that came right behind the header stay for Take.
    _bytes.erase(0, _bytes.find("\r\n\r\n") + 4);
}

HandMadeClient::~HandMadeClient() {
    close(_socket);
}

void HandMadeClient::Write(std::string_view bytes) {
    ASSERT_EQ(send(_socket, bytes.data(), bytes.size(), 0), bytes.size());
}

bool HandMadeClient::TryWrite(std::string_view bytes) {
    // A part taken counts as a failure, and MSG_NOSIGNAL turns a closed connection into an error
    // instead of a SIGPIPE that would end the process.
    return send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

std::optional<Heard> HandMadeClient::Next() {
    std::optional<Heard> frame;
    // Take goes first, so frames already buffered are still handed out after the server has
    // closed.
    _rig.Until([&] { return (frame = Take()) || !Receive(); });
    return frame;
}

// Part of a frame counts too, and what was read stays for Next.
bool HandMadeClient::HasHeardAnything() {
    return !Receive() || !_bytes.empty();
}

void HandMadeClient::ShrinkServerEnd(int sendBuffer) {
    sockaddr_in own{};
    socklen_t size = sizeof own;
    ASSERT_EQ(getsockname(_socket, reinterpret_cast<sockaddr*>(&own), &size), 0);
    int shrunk = 0;
    // The server's end is the descriptor whose peer address is this socket's own. It exists by
    // now, since the constructor waited for the server's response.
    for (int other = 0; other < 4096; ++other) {
        sockaddr_in peer{};
        // getpeername overwrites the size, so it is set again for each descriptor.
        size = sizeof peer;
        if (other == _socket || getpeername(other, reinterpret_cast<sockaddr*>(&peer), &size) != 0 ||
            peer.sin_family != AF_INET || peer.sin_port != own.sin_port ||
            peer.sin_addr.s_addr != own.sin_addr.s_addr)
            continue;
        shrunk += setsockopt(other, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer) == 0;
    }
    ASSERT_EQ(shrunk, 1) << "the server's end is found";
}

// An empty but open connection gives true. The amount must be above 0, since a read of no bytes
// returns 0, just as a closed connection does.
bool HandMadeClient::Drain(std::size_t most) {
    char buffer[4096];
    const ssize_t got = recv(_socket, buffer, std::min(most, sizeof buffer), MSG_DONTWAIT);
    return got > 0 || (got < 0 && errno == EAGAIN);
}

bool HandMadeClient::Receive() {
    char buffer[4096];
    const ssize_t got = recv(_socket, buffer, sizeof buffer, MSG_DONTWAIT);
    if (got > 0)
        _bytes.append(buffer, got);
    return got > 0 || (got < 0 && errno == EAGAIN);
}

std::optional<Heard> HandMadeClient::Take() {
    if (_bytes.size() < 2)
        return std::nullopt;
    std::size_t header = 2, size = _bytes[1] & 0x7f;
    if (size == 126) {
        header = 4;
        size = static_cast<unsigned char>(_bytes[2]) << 8 | static_cast<unsigned char>(_bytes[3]);
    }
    if (_bytes.size() < header + size)
        return std::nullopt;
    // The low four bits are the opcode, so 0x82 gives 2, kBinary. The server's frames are
    // unmasked, so the payload starts right after the length.
    Heard frame{_bytes[0] & 0x0f, _bytes.substr(header, size)};
    _bytes.erase(0, header + size);
    return frame;
}

}  // namespace rooms::test
