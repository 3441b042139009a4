/*
 * Runs a RoomService inside the process and joins clients to it by two queues per connection,
 * whose packets wait for their due time. A MemoryLink posts to toService and takes from toClient,
 * while the service answers through Connection. Pump moves the shared time on, delivers what has
 * arrived, ticks the service and removes connections that are over. Opening or pumping one link
 * pumps the whole network, so the other clients' messages move too.
 */
#include "rooms/links/memory_network.h"

#include <deque>

#include "rooms/service/room_service.h"

namespace rooms {
namespace {

// A message, or with none the end of the connection.
struct Packet {
    Millis due = 0;
    std::optional<std::string> message;
};

using Pipe = std::deque<Packet>;

// Only the front counts, which keeps the order when the delay shrinks: a packet due at 150 behind
// one due at 200 waits until 200.
bool HasArrived(const Pipe& pipe, Millis now) {
    return !pipe.empty() && pipe.front().due <= now;
}

std::optional<std::string> Take(Pipe& pipe) {
    auto message = std::move(pipe.front().message);
    pipe.pop_front();
    return message;
}

}  // namespace

struct MemoryNetwork::Connection final : Peer {
    Connection(const Millis& serviceTime, Millis delay) : serviceTime(serviceTime), delay(delay) {}

    void Send(const Frame& frame) override {
        toClient.push_back({serviceTime + delay, std::string(frame.GetMessage())});
    }
    void Close() override {
        // The end queues behind earlier messages, so the client can still read those, while isOver
        // stops delivery to the service at once.
        toClient.push_back({serviceTime + delay});
        isOver = true;
    }
    const std::string& GetAddress() const override { return address; }

    std::string address = "memory";

    const Millis& serviceTime;
    Millis delay;
    Pipe toService;
    Pipe toClient;
    bool isOver = false;
};

struct MemoryNetwork::State {
    State(Clock source, std::uint64_t seed)
        : clock(std::move(source)), time(clock()), service([this] { return time; }, seed) {}

    void Deliver(Connection& connection) {
        while (!connection.isOver && HasArrived(connection.toService, time)) {
            if (const auto message = Take(connection.toService)) {
                service.OnMessage(connection, *message);
            } else {
                service.OnClosed(connection);
                connection.isOver = true;
            }
        }
    }

    // The order matters: time is initialised from clock, and service is given a function that
    // reads time.
    Clock clock;
    Millis time;
    RoomService service;
    std::vector<std::shared_ptr<Connection>> connections;
};

class MemoryNetwork::MemoryLink final : public Link {
public:
    MemoryLink(MemoryNetwork& network, const Line& line) : _network(network), _line(line) {}
    ~MemoryLink() override { Close(); }

    void Open() override {
        Close();
        if (_line.isCut)
            return;
        // Brings the service up to the present first, so that its answers to the new connection
        // are not stamped with an old time.
        _network.Pump();
        State& state = *_network._state;
        _connection = std::make_shared<Connection>(state.time, _line.delay);
        state.connections.push_back(_connection);
        state.service.OnOpened(*_connection);
    }

    void Close() override {
        // The end travels as an empty packet after what was sent before. The network's share keeps
        // the connection alive until it is delivered.
        Post(std::nullopt);
        _connection.reset();
    }

    void Send(std::string message) override { Post(std::move(message)); }

    void Pump() override {
        FollowLine();
        _network.Pump();
    }

    std::optional<std::string> Receive() override {
        if (!_connection || !HasArrived(_connection->toClient, _network._state->time))
            return std::nullopt;
        auto message = Take(_connection->toClient);
        if (!message)
            _connection.reset();
        return message;
    }

    bool IsBroken() const override { return !_connection; }

private:
    void FollowLine() {
        if (!_connection)
            return;
        _connection->delay = _line.delay;
        if (_line.isCut) {
            // A cut loses what was on its way and posts no end, so the service is not told that
            // the client has gone.
            _connection->toService.clear();
            _connection.reset();
        }
    }

    void Post(std::optional<std::string> message) {
        FollowLine();
        if (_connection)
            _connection->toService.push_back({_network._state->clock() + _line.delay, std::move(message)});
    }

    // The network and the line must outlive the link, whose destructor still uses both.
    MemoryNetwork& _network;
    const Line& _line;
    std::shared_ptr<Connection> _connection;
};

MemoryNetwork::MemoryNetwork(Clock clock, std::uint64_t seed)
    : _state(std::make_unique<State>(std::move(clock), seed)) {}

MemoryNetwork::~MemoryNetwork() = default;

std::unique_ptr<Link> MemoryNetwork::CreateLink(const Line& line) {
    return std::make_unique<MemoryLink>(*this, line);
}

// After a jump of the clock the service lives through the gap tick by tick, as a real one would have.
void MemoryNetwork::Pump() {
    State& state = *_state;
    const Millis now = state.clock();
    // With a tick of 100 and a gap of 250, time moves by 100, 100 and 50; an idle service jumps
    // straight to now. One round runs even without a gap, so packets already due are delivered.
    do {
        state.time = state.service.IsIdle() ? now : std::min(now, state.time + RoomService::kTickInterval);
        for (const auto& connection : state.connections)
            state.Deliver(*connection);
        state.service.Tick();
        // Removed only after the loop and the tick, either of which may end a connection. The
        // link's own share keeps any unread packets.
        std::erase_if(state.connections, [](const auto& connection) { return connection->isOver; });
    } while (state.time < now);
}

std::size_t MemoryNetwork::GetRoomCount() const {
    return _state->service.GetRoomCount();
}

}  // namespace rooms
