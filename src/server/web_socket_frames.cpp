/*
 * Parses and checks client frames, and writes the headers of server frames. `ReadClientFrame`
 * works on whatever has arrived: it gives an incomplete result until the frame is whole, a fault
 * with its close code as soon as the header breaks a rule, and otherwise a view into the caller's
 * buffer. Nothing is kept between calls, so the caller holds the bytes and offers them again when
 * more have come.
 */
#include "server/web_socket_frames.h"

#include <cstring>

namespace server::frames {
namespace {

std::uint64_t ReadBigEndian(const char* bytes, int count) {
    std::uint64_t value = 0;
    // The cast to unsigned char stops a byte from 0x80 up from being sign-extended over the higher
    // bits. The bytes 0x01 0x2c give 300.
    for (int index = 0; index < count; ++index)
        value = value << 8 | static_cast<unsigned char>(bytes[index]);
    return value;
}

bool IsKnown(unsigned opcode) {
    // Refuses 3 to 7 and 11 to 15, which the protocol reserves.
    return opcode <= kBinary || (opcode >= kClose && opcode <= kPong);
}

Received Fault(CloseCode code) {
    return {.status = Received::Status::kFault, .fault = code};
}

// Eight bytes at a time: a payload of a kilobyte is unmasked in a hundred and some steps.
void Unmask(char* payload, std::size_t size, const char* key) {
    char wide[8];
    // The four-byte key twice over, so each step of eight bytes starts at the key's first byte,
    // and so does the tail loop.
    for (int index = 0; index < 8; ++index)
        wide[index] = key[index % 4];
    std::uint64_t mask;
    std::memcpy(&mask, wide, sizeof mask);
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t chunk;
        // Copied with memcpy because the payload may start at any address. Mask and chunk are
        // loaded alike, so the machine's byte order does not matter.
        std::memcpy(&chunk, payload + at, sizeof chunk);
        chunk ^= mask;
        std::memcpy(payload + at, &chunk, sizeof chunk);
    }
    for (; at < size; ++at)
        payload[at] ^= key[at % 4];
}

}  // namespace

Received ReadClientFrame(std::span<char> bytes, std::size_t largestPayload) {
    if (bytes.size() < 2)
        return {};
    const auto first = static_cast<unsigned char>(bytes[0]);
    const auto second = static_cast<unsigned char>(bytes[1]);
    const unsigned opcode = first & 0x0f;
    const bool isFinal = first & 0x80;
    // No extension was agreed, so the reserved bits stay clear; and every client frame is masked.
    if ((first & 0x70) != 0 || !IsKnown(opcode) || !(second & 0x80))
        return Fault(CloseCode::kProtocolError);

    std::size_t header = 2;
    std::uint64_t size = second & 0x7f;
    if (size == 126) {
        header = 4;
        if (bytes.size() < header)
            return {};
        size = ReadBigEndian(&bytes[2], 2);
        // A length must use its shortest form: 100 sent in the two-byte form is a fault.
        if (size < 126)
            return Fault(CloseCode::kProtocolError);
    } else if (size == 127) {
        header = 10;
        if (bytes.size() < header)
            return {};
        size = ReadBigEndian(&bytes[2], 8);
        if (size <= 0xffff || size >> 63)
            return Fault(CloseCode::kProtocolError);
    }
    // Control frames may come between the fragments of a message, so they may not be fragmented
    // themselves and carry at most 125 bytes.
    if (opcode >= kClose && (!isFinal || size > 125))
        return Fault(CloseCode::kProtocolError);
    // Checked before the size is added to the header below, which also keeps a huge declared
    // length out of that sum.
    if (size > largestPayload)
        return Fault(CloseCode::kTooBig);

    const char* key = &bytes[header];
    header += 4;
    // A masked payload of 5 bytes needs 2 + 4 + 5 = 11 bytes in the buffer.
    if (bytes.size() < header + size)
        return {};
    char* payload = &bytes[header];
    // Done only once the frame is whole. A second pass over the same bytes would mask them again,
    // so the caller has to move on by `size`.
    Unmask(payload, size, key);
    return {.status = Received::Status::kWhole,
            .opcode = static_cast<Opcode>(opcode),
            .isFinal = isFinal,
            .payload = {payload, static_cast<std::size_t>(size)},
            .size = header + static_cast<std::size_t>(size)};
}

bool IsSoundClose(std::string_view payload) {
    if (payload.empty())
        return true;
    // A single byte cannot hold the two-byte code.
    if (payload.size() < 2)
        return false;
    const auto code = static_cast<unsigned>(ReadBigEndian(payload.data(), 2));
    // 1004 to 1006 and 1015 are reserved for reports that never go on the wire, and below 1000 and from
    // 5000 nothing is defined.
    const bool isStandard = code >= 1000 && code <= 1014 && (code < 1004 || code > 1006);
    return isStandard || (code >= 3000 && code <= 4999);
}

// The buffer needs room for `kLongestHeader` bytes. A payload of 300 bytes gives 126, 0x01, 0x2c
// after the first byte, and a size of 4.
std::size_t WriteServerHeader(std::uint8_t* header, Opcode opcode, std::size_t payloadSize) {
    header[0] = 0x80 | opcode;
    if (payloadSize < 126) {
        header[1] = static_cast<std::uint8_t>(payloadSize);
        return 2;
    }
    const int count = payloadSize <= 0xffff ? 2 : 8;
    header[1] = count == 2 ? 126 : 127;
    for (int index = 0; index < count; ++index)
        header[2 + index] = static_cast<std::uint8_t>(payloadSize >> (8 * (count - 1 - index)));
    return 2 + count;
}

}  // namespace server::frames
