/*
 * Hides from the driver whether its rooms live in memory or on a real server. The constructor
 * fills exactly one of the two networks, and the other methods choose their path by which one it
 * was.
 */
#include "drive/room_access.h"

#include <algorithm>

namespace drive {
namespace {

// After a longer stall, frames do not hurry to make up for it.
constexpr double kLongestCatchUpMillis = 250;

class CuttableLink final : public rooms::Link {
public:
    // Keeps a reference to the line, so a later change of isCut is noticed at the next Open or
    // Pump, which then closes the inner link.
    CuttableLink(std::unique_ptr<Link> link, const rooms::Line& line) : _link(std::move(link)), _line(line) {}

    void Open() override { _line.isCut ? _link->Close() : _link->Open(); }
    void Close() override { _link->Close(); }
    void Send(std::string message) override { _link->Send(std::move(message)); }
    void Pump() override { _line.isCut ? _link->Close() : _link->Pump(); }
    std::optional<std::string> Receive() override { return _link->Receive(); }
    bool IsBroken() const override { return _link->IsBroken(); }

private:
    std::unique_ptr<Link> _link;
    const rooms::Line& _line;
};

}  // namespace

RoomAccess::RoomAccess(const std::string& server, rooms::Clock virtualClock, std::uint64_t seed)
    : _clock(server.empty() ? std::move(virtualClock) : rooms::RealClock()) {
    if (server.empty())
        _memory.emplace(_clock, seed);
    else
        _sockets.emplace(rooms::ParseAddress(server));
}

std::unique_ptr<rooms::Client> RoomAccess::CreateClient(const rooms::Line& line, std::string secret) {
    auto link =
        _memory ? _memory->CreateLink(line) : std::make_unique<CuttableLink>(_sockets->CreateLink(), line);
    return std::make_unique<rooms::Client>(std::move(link), _clock, std::move(secret));
}

void RoomAccess::Advance(double seconds) {
    if (_memory)
        return _memory->Pump();
    const auto now = static_cast<double>(_clock());
    // The due time advances by the frame's length, fractions included. With now at 10000, due at
    // 9990 and a frame of 20 ms, it becomes 10010 and the network runs for 10 ms. After a long
    // stall it restarts from 9750, and frames do not wait until they have caught up.
    _dueMillis = std::max(_dueMillis, now - kLongestCatchUpMillis) + seconds * 1000;
    if (_dueMillis > now)
        _sockets->Run(static_cast<rooms::Millis>(_dueMillis - now));
}

}  // namespace drive
