/*
 * Measures how long calls between room members take through a real server. A crowd of clients, all
 * in this process and on one network, is seated batch by batch, calls on a fixed timetable, and is
 * then disconnected. Each call carries its sending time, and the receivers add their delays to one
 * shared list, from which the report takes its counts and percentiles. Nothing moves unless the
 * crowd steps the network, so every wait here is a loop of steps.
 */
#include "load/load.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <random>

#include "rooms/client/client.h"
#include "rooms/links/web_socket_network.h"

namespace load {
namespace {

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
// Granted anew to every batch of seats, and once more to the last calls of a run.
constexpr std::int64_t kPatience = 10 * kMicrosPerSecond;
constexpr std::int64_t kGoodbyeTime = kMicrosPerSecond / 2;
// Few enough at a time for any listen queue.
constexpr int kRoomsPerBatch = 50;
constexpr int kLoadEvent = 1;

// A steady clock does not jump when the system time is set. Sender and receiver share it, so their
// times can be subtracted.
std::int64_t NowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// A client that takes a seat in its room, and notes how long the others' calls took to reach it: until it
// heard of them, which leaves out what the client itself takes to read each one, as the bare fan-out's
// clients do not read theirs.
class Member final : rooms::Listener {
public:
    Member(rooms::WebSocketNetwork& network, std::string secret, std::string room, bool isHost,
           std::vector<std::int64_t>& latencies)
        : client(network.CreateDrivenLink([this] { Poll(); }), rooms::RealClock(), std::move(secret)),
          _room(std::move(room)),
          _isHost(isHost),
          _latencies(latencies) {
        // Listening starts before connecting, so that no step of the way into the room can be
        // missed.
        client.AddListener(*this);
        client.Connect();
    }

    void Call(const std::string& payload, bool toAll) {
        if (toAll)
            client.RaiseEvent(kLoadEvent, rooms::Value::List{NowMicros(), payload}, rooms::Receivers::All);
        else
            client.Call(_object, "Load", {NowMicros(), payload});
    }

    void Poll() {
        // Taken before the client reads anything, so calls that are read in one poll share one
        // arrival time.
        _heardAt = NowMicros();
        client.Poll();
    }

    rooms::Client client;

private:
    void OnConnectedToMaster() override {
        if (_isHost)
            client.CreateRoom(_room, {.settings = {.isVisible = false, .maxPlayers = kClientsPerRoom}});
        else
            client.JoinRoom(_room);
    }

    void OnJoinedRoom() override { _object = client.CreateObject("Seat"); }

    void OnRemoteCall(const rooms::RemoteCall& call) override {
        // A call made on the member's own seat is its own and is not counted. Argument 0 is the
        // sending time that Call put there.
        if (call.object != _object)
            _latencies.push_back(_heardAt - std::get<std::int64_t>(call.arguments.at(0).data));
    }

    void OnEvent(const rooms::CustomEvent& event) override {
        if (event.code == kLoadEvent)
            _latencies.push_back(
                NowMicros() -
                std::get<std::int64_t>(std::get<rooms::Value::List>(event.content.data).at(0).data));
    }

    std::string _room;
    bool _isHost;
    std::vector<std::int64_t>& _latencies;
    rooms::ObjectId _object = 0;
    std::int64_t _heardAt = 0;
};

class Crowd {
public:
    explicit Crowd(const Plan& plan) : _plan(plan), _network(plan.server) {}

    // Seat by seat, so that a room exists before its guests ask for it: member i sits in room i % rooms.
    void Fill() {
        // Keeps the room names and secrets of this run apart from those of other runs on the same
        // server.
        const auto run = std::random_device()();
        for (int seat = 0; seat < kClientsPerRoom; ++seat) {
            for (int first = 0; first < _plan.rooms; first += kRoomsPerBatch) {
                // An index rather than an iterator, since emplace_back invalidates a deque's
                // iterators. It is also the number of clients seated by the earlier batches, which
                // the error reports.
                const auto batchStart = std::ssize(_members);
                for (int room = first; room < std::min(first + kRoomsPerBatch, _plan.rooms); ++room) {
                    _members.emplace_back(_network, fmt::format("load-secret-{:08x}-{}-{}", run, room, seat),
                                          fmt::format("load-{:08x}-{}", run, room), seat == 0, _latencies);
                }
                const auto isSeated = [](const Member& member) { return member.client.IsInRoom(); };
                if (!RunUntil(
                        [&] { return std::all_of(_members.begin() + batchStart, _members.end(), isSeated); }))
                    throw std::runtime_error(fmt::format("Only {} clients found a seat", batchStart));
            }
        }
    }

    Report Play() {
        const std::string payload(kCallBytes, 'x');
        const std::int64_t members = std::ssize(_members);
        const std::int64_t calls = members * _plan.seconds;
        // With 100 rooms, 10 seconds and three receivers, 400 members make 4000 calls and 12000
        // arrivals are expected.
        const std::int64_t expected = calls * GetReceivers(_plan);
        _latencies.reserve(expected);
        const std::int64_t start = NowMicros();
        for (std::int64_t sent = 0; sent < calls; Step()) {
            const std::int64_t elapsed = NowMicros() - start;
            // Due times never decrease from call to call, so the first one still ahead ends the
            // search. After a slow step, all calls that fell due meanwhile go out together.
            for (Due due; sent < calls && (due = GetDue(sent, members, _plan.clump)).micros <= elapsed;
                 ++sent)
                _members[due.member].Call(payload, _plan.toAll);
        }
        // The result is not needed: what has not arrived when patience runs out is counted as
        // lost.
        RunUntil([&] { return std::ssize(_latencies) >= expected; });
        // GetPercentile reads by position and needs this order.
        std::ranges::sort(_latencies);
        return {std::ssize(_latencies), expected - std::ssize(_latencies), GetPercentile(50),
                GetPercentile(99)};
    }

    void Leave() {
        for (Member& member : _members)
            member.client.Disconnect();
        _network.Run(kGoodbyeTime / 1000);
    }

private:
    // A client is polled when it has news, and besides about once a second, for its pings.
    void Step() {
        _network.Run(1);
        const std::int64_t now = NowMicros();
        // With 400 members one poll falls due every 2500 microseconds. A step that finds none due
        // leaves _lastRound alone, so that short steps add up instead of rounding down to zero
        // each time. This also returns before the modulo below when there are no members.
        const std::int64_t due = (now - _lastRound) * std::ssize(_members) / kMicrosPerSecond;
        if (due == 0)
            return;
        // After a stall, nobody is polled more than once.
        for (std::int64_t polled = 0; polled < std::min(due, std::ssize(_members)); ++polled)
            _members[_nextToPoll++ % _members.size()].Poll();
        _lastRound = now;
    }

    bool RunUntil(const std::function<bool()>& isDone) {
        for (const std::int64_t limit = NowMicros() + kPatience; !isDone(); Step()) {
            if (NowMicros() > limit)
                return false;
        }
        return true;
    }

    double GetPercentile(std::size_t percent) const {
        // Of 12000 sorted delays, the 99th percentile is number 11880, counted from 0. A percent
        // below 100 keeps the index inside the list.
        return _latencies.empty() ? 0 : _latencies[_latencies.size() * percent / 100] / 1000.0;
    }

    const Plan& _plan;
    // Members refer to the network and the latencies, which are therefore declared first and
    // destroyed last.
    rooms::WebSocketNetwork _network;
    std::vector<std::int64_t> _latencies;
    // A deque, because each member's link calls back through its this pointer: growing at the end
    // must not move the members.
    std::deque<Member> _members;
    std::size_t _nextToPoll = 0;
    std::int64_t _lastRound = NowMicros();
};

}  // namespace

Due GetDue(std::int64_t call, std::int64_t members, int clump) {
    // With 8 members in clumps of 4, call 14 is made by member 6, whose clump starts at member 4,
    // so it is due at 1.5 seconds. A clump of 1 would make that 1.75. A clump as large as the
    // crowd has everyone call at the start of the second.
    const std::int64_t member = call % members, first = member - member % clump;
    return {.micros = call / members * kMicrosPerSecond + first * kMicrosPerSecond / members,
            .member = member};
}

std::string Report::ToJson() const {
    return fmt::format(R"({{"delivered": {}, "lost": {}, "p50_ms": {:.3f}, "p99_ms": {:.3f}}})", delivered,
                       lost, p50Ms, p99Ms);
}

Report Run(const Plan& plan) {
    Crowd crowd(plan);
    crowd.Fill();
    plan.onFilled();
    const Report report = crowd.Play();
    plan.onFinished();
    crowd.Leave();
    return report;
}

}  // namespace load
