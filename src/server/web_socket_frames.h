#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The WebSocket framing as the server sees it: masked frames from clients, plain frames to them.
namespace server::frames {

enum Opcode : std::uint8_t { kContinuation = 0, kText = 1, kBinary = 2, kClose = 8, kPing = 9, kPong = 10 };

enum class CloseCode : std::uint16_t {
    kNormal = 1000,
    kProtocolError = 1002,
    kTooBig = 1009,
    kTryAgainLater = 1013
};

// The largest header of a frame that the server sends.
constexpr std::size_t kLongestHeader = 10;

struct Received {
    enum class Status { kIncomplete, kWhole, kFault };
    Status status = Status::kIncomplete;
    // For a fault, the code to close with.
    CloseCode fault = CloseCode::kProtocolError;
    Opcode opcode = kBinary;
    bool isFinal = true;
    // Unmasked in place, inside the bytes that were read.
    std::string_view payload;
    // The bytes that the whole frame took.
    std::size_t size = 0;
};

// Reads the frame at the start of the bytes, and unmasks its payload where it lies. A frame whose payload
// would exceed the largest size is a fault as soon as its header has arrived, so it is never buffered.
Received ReadClientFrame(std::span<char> bytes, std::size_t largestPayload);

// Whether a close frame's payload is one that a peer may send: empty, or a code that may travel on the wire
// followed by its reason.
bool IsSoundClose(std::string_view payload);

// Writes the header of an unmasked final frame and gives its size.
std::size_t WriteServerHeader(std::uint8_t* header, Opcode opcode, std::size_t payloadSize);

}  // namespace server::frames
