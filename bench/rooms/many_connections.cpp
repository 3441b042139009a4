#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <fstream>
#include <iostream>
#include <optional>
#include <thread>

#include "load/load.h"
#include "rooms/file_limit.h"
#include "rooms/links/web_socket_network.h"
#include "rooms/protocol/limits.h"
#include "rooms/protocol/messages.h"
#include "rooms/service/room_service.h"
#include "server_program.h"
#include "support/child_process.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kConnections = 20'000;
constexpr int kHonestRooms = 500;
constexpr int kHonestConnections = kHonestRooms * load::kClientsPerRoom;
// What a quiet client does: a ping every two seconds.
constexpr rooms::Millis kPingInterval = 2000;
constexpr std::chrono::milliseconds kProbeInterval{1};
// Few enough at a time for any listen queue.
constexpr int kConnectingAtOnce = 200;

double MillisSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// The server, the crowd and the honest clients each run in a process of their own, and each process may
// have only so many files open; a few of the server's go to its own work.
int CountConnections() {
    rooms::RaiseOpenFileLimit();
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    constexpr int kServersOwnFiles = 64;
    return static_cast<int>(std::min<rlim_t>(kConnections, limit.rlim_cur - kServersOwnFiles));
}

// Clients that have said hello and wait in the lobby, pinging as a quiet client does. Says "ready" once
// all are welcomed, then keeps them alive until it is killed.
void ServeCrowd(const std::string& url, int count) {
    rooms::RaiseOpenFileLimit();
    rooms::WebSocketNetwork network(rooms::ParseAddress(url));
    std::vector<std::unique_ptr<rooms::Link>> links;
    int welcomed = 0;
    const auto drain = [&](rooms::Link& link) {
        while (const auto message = link.Receive()) {
            const auto notice = rooms::DecodeNotice(*message);
            welcomed += notice && std::holds_alternative<rooms::notice::Welcome>(*notice);
        }
    };
    while (welcomed < count) {
        for (int opened = 0; opened < kConnectingAtOnce && std::ssize(links) < count; ++opened) {
            links.push_back(network.CreateDrivenLink([&, index = links.size()] { drain(*links[index]); }));
            links.back()->Open();
            links.back()->Send(rooms::Encode(rooms::request::Hello{
                .secret = fmt::format("a quiet client in the lobby, number {}", links.size())}));
        }
        for (const auto target = std::min<int>(count, std::ssize(links)); welcomed < target;)
            network.Run(1);
    }
    std::cout << "ready" << std::endl;
    const auto start = SteadyClock::now();
    for (std::int64_t pinged = 0;; network.Run(1)) {
        const auto due = static_cast<std::int64_t>(MillisSince(start) * count / kPingInterval);
        for (; pinged < due; ++pinged)
            links[pinged % count]->Send(rooms::Encode(rooms::request::Ping{}));
    }
}

// What the scheduler has given a process, in nanoseconds: time on a core, and time waiting for one.
struct Scheduled {
    explicit Scheduled(const ChildProcess& process) {
        std::ifstream("/proc/" + std::to_string(process.GetId()) + "/schedstat") >> running >> waiting;
    }

    double running = 0;
    double waiting = 0;
};

// One client that pings once a millisecond, or as soon as it hears the answer to a ping that took longer:
// its longest round trip bounds the longest time that the server left a message waiting.
class Probe {
public:
    explicit Probe(const std::string& url) : _url(url) {}

    void Start() {
        _thread = std::thread([this] { Run(); });
    }
    void Stop() {
        _isDone = true;
        _thread.join();
        std::ranges::sort(_roundTrips);
    }

    double GetLongestMs() const { return _roundTrips.empty() ? 0 : _roundTrips.back(); }
    double GetP99Ms() const { return _roundTrips.empty() ? 0 : _roundTrips[_roundTrips.size() * 99 / 100]; }
    std::size_t GetCount() const { return _roundTrips.size(); }
    std::size_t CountOver(double ms) const {
        return static_cast<std::size_t>(_roundTrips.end() - std::ranges::upper_bound(_roundTrips, ms));
    }

private:
    void Run() {
        rooms::WebSocketNetwork network(rooms::ParseAddress(_url));
        const auto link = network.CreateLink();
        link->Open();
        link->Send(rooms::Encode(rooms::request::Hello{.secret = "the probe that measures the stalls"}));
        // The first ping waits for the Welcome, so that no round trip counts the connecting.
        bool isWelcomed = false;
        bool isWaiting = false;
        SteadyClock::time_point sent;
        while (!_isDone && !link->IsBroken()) {
            if (isWelcomed && !isWaiting && SteadyClock::now() - sent >= kProbeInterval) {
                sent = SteadyClock::now();
                link->Send(rooms::Encode(rooms::request::Ping{}));
                isWaiting = true;
            }
            link->Pump();
            while (const auto message = link->Receive()) {
                const auto notice = rooms::DecodeNotice(*message);
                isWelcomed |= notice && std::holds_alternative<rooms::notice::Welcome>(*notice);
                if (notice && std::holds_alternative<rooms::notice::Pong>(*notice)) {
                    _roundTrips.push_back(MillisSince(sent));
                    isWaiting = false;
                }
            }
        }
    }

    std::string _url;
    std::thread _thread;
    std::atomic<bool> _isDone = false;
    std::vector<double> _roundTrips;
};

// A thread that only sleeps a millisecond at a time, and notes how late it wakes: what the machine delays
// any process by while the server works, beside which the probe's round trips are read. On a virtual
// machine shared with other work that can be milliseconds, whatever the server does.
class Sleeper {
public:
    void Start() {
        _thread = std::thread([this] {
            while (!_isDone) {
                const auto due = SteadyClock::now() + std::chrono::milliseconds(1);
                std::this_thread::sleep_until(due);
                _lateness.push_back(MillisSince(due));
            }
        });
    }
    void Stop() {
        _isDone = true;
        _thread.join();
        std::ranges::sort(_lateness);
    }

    double GetLongestMs() const { return _lateness.empty() ? 0 : _lateness.back(); }
    std::size_t CountOver(double ms) const {
        return static_cast<std::size_t>(_lateness.end() - std::ranges::upper_bound(_lateness, ms));
    }

private:
    std::thread _thread;
    std::atomic<bool> _isDone = false;
    std::vector<double> _lateness;
};

// Honest rooms play on a server that holds as many connections as the file limit allows, the rest of
// them quiet clients in the lobby, while a probe measures how long the server ever keeps a message waiting.
void ManyConnectionsBesideHonestRooms(benchmark::State& state) {
    constexpr int kSeconds = 10;
    const int connections = CountConnections();
    for (auto _ : state) {
        ServerProcess server(GetServerProgram(), "127.0.0.1:0", {"--unlimited-address", "127.0.0.1"});
        const int crowd = connections - kHonestConnections - 1;
        const auto fillStart = SteadyClock::now();
        ChildProcess quiet{std::function([&] { ServeCrowd(server.url, crowd); })};
        if (quiet.ReadLine() != "ready")
            throw std::runtime_error("The crowd did not gather");
        state.counters["crowd_fill_s"] = MillisSince(fillStart) / 1000;

        Probe probe(server.url);
        Sleeper sleeper;
        std::optional<Scheduled> start, end;
        SteadyClock::time_point playStart;
        double playMs = 0;
        const load::Report report = load::Run({.server = rooms::ParseAddress(server.url),
                                               .rooms = kHonestRooms,
                                               .seconds = kSeconds,
                                               .onFilled =
                                                   [&] {
                                                       probe.Start();
                                                       sleeper.Start();
                                                       start.emplace(server);
                                                       playStart = SteadyClock::now();
                                                   },
                                               .onFinished =
                                                   [&] {
                                                       end.emplace(server);
                                                       playMs = MillisSince(playStart);
                                                       probe.Stop();
                                                       sleeper.Stop();
                                                   }});
        // Waiting for a core is the machine's doing, not the server's: the share shows how busy it was.
        state.counters["server_busy_percent"] = (end->running - start->running) / 1e4 / playMs;
        state.counters["server_waited_for_a_core_ms"] = (end->waiting - start->waiting) / 1e6;
        state.counters["connections"] = crowd + kHonestConnections + 1;
        state.counters["honest_p50_ms"] = report.p50Ms;
        state.counters["honest_p99_ms"] = report.p99Ms;
        state.counters["lost"] = report.lost;
        state.counters["probe_p99_ms"] = probe.GetP99Ms();
        state.counters["probe_longest_ms"] = probe.GetLongestMs();
        state.counters["probe_round_trips"] = static_cast<double>(probe.GetCount());
        state.counters["probe_over_2ms"] = static_cast<double>(probe.CountOver(2));
        state.counters["sleeper_latest_ms"] = sleeper.GetLongestMs();
        state.counters["sleeper_over_2ms"] = static_cast<double>(sleeper.CountOver(2));
    }
}
BENCHMARK(ManyConnectionsBesideHonestRooms)->Iterations(1)->Unit(benchmark::kSecond);

// The service's side of a client, for a service run in this process.
class QuietPeer final : public rooms::Peer {
public:
    explicit QuietPeer(int serial)
        : _address(fmt::format("10.{}.{}.{}", serial >> 16, serial >> 8 & 0xff, serial & 0xff)) {}

    void Send(const rooms::Frame&) override {}
    void Close() override {}
    const std::string& GetAddress() const override { return _address; }

private:
    std::string _address;
};

// The tick of a service that holds that many clients, each from an address of its own: a fifth of them
// make and join rooms of four by name over the first half minute, the others wait in the lobby, and every
// one is heard from every two seconds. The tick is the loop's one long turn, which the rest of the server
// waits for.
void TickAmongManyClients(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    constexpr rooms::Millis kStep = rooms::RoomService::kTickInterval;
    constexpr int kStepsPerPing = kPingInterval / kStep;
    constexpr int kFillingSteps = 30'000 / kStep;
    constexpr int kSteps = 2 * 60'000 / kStep;
    rooms::Millis now = 1'800'000'000'000;
    rooms::RoomService service([&now] { return now; }, 1);
    std::deque<QuietPeer> peers;
    for (int serial = 0; serial < count; ++serial) {
        service.OnOpened(peers.emplace_back(serial));
        service.OnMessage(peers.back(),
                          rooms::Encode(rooms::request::Hello{
                              .secret = fmt::format("a client of the service, number {}", serial)}));
    }
    const int rooms = count / 5 / load::kClientsPerRoom;
    const std::string ping = rooms::Encode(rooms::request::Ping{});
    std::vector<double> ticks;
    for (auto _ : state) {
        for (int step = 0; step < kSteps; ++step) {
            for (int room = step; step < kFillingSteps && room < rooms; room += kFillingSteps) {
                const std::string name = fmt::format("room {}", room);
                const int host = room * load::kClientsPerRoom;
                service.OnMessage(peers[host], rooms::Encode(rooms::request::CreateRoom{.name = name}));
                for (int guest = host + 1; guest < host + load::kClientsPerRoom; ++guest)
                    service.OnMessage(peers[guest], rooms::Encode(rooms::request::JoinRoom{.name = name}));
            }
            for (int serial = step % kStepsPerPing; serial < count; serial += kStepsPerPing)
                service.OnMessage(peers[serial], ping);
            now += kStep;
            const auto start = SteadyClock::now();
            service.Tick();
            ticks.push_back(MillisSince(start));
        }
    }
    std::ranges::sort(ticks);
    state.counters["clients"] = count;
    state.counters["rooms"] = static_cast<double>(service.GetRoomCount());
    state.counters["tick_p50_ms"] = ticks[ticks.size() / 2];
    state.counters["tick_longest_ms"] = ticks.back();
}
BENCHMARK(TickAmongManyClients)->Arg(kConnections)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
