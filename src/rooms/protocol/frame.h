#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace rooms {

// One encoded notice, shared by everyone who is sent it. Its bytes keep room in front of the notice for
// the header that a link frames it with, so that the two leave in one piece.
class Frame {
public:
    // Room for the longest header of a WebSocket frame from a server.
    static constexpr std::size_t kHeaderRoom = 10;

    Frame() = default;
    // The message is copied behind the room.
    explicit Frame(std::string_view message)
        : _bytes(std::make_shared<std::string>(kHeaderRoom + message.size(), '\0')) {
        message.copy(_bytes->data() + kHeaderRoom, message.size());
    }
    // Takes bytes that begin with kHeaderRoom bytes of room.
    static Frame FromRoomy(std::string bytes) {
        Frame frame;
        frame._bytes = std::make_shared<std::string>(std::move(bytes));
        return frame;
    }

    std::string_view GetMessage() const { return std::string_view(*_bytes).substr(kHeaderRoom); }
    std::size_t GetSize() const { return _bytes->size() - kHeaderRoom; }

    // The message with `header` written into the room just before it. Every link that frames a message
    // frames it alike, so writing the header changes nothing that another link sends.
    std::span<const char> WithHeader(std::span<const std::uint8_t> header) const {
        char* const start = _bytes->data() + kHeaderRoom - header.size();
        std::memcpy(start, header.data(), header.size());
        return {start, header.size() + GetSize()};
    }

private:
    std::shared_ptr<std::string> _bytes;
};

}  // namespace rooms
