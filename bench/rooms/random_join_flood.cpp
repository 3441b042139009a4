#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <deque>
#include <thread>

#include "load/load.h"
#include "rooms/client/client.h"
#include "rooms/file_limit.h"
#include "rooms/links/web_socket_network.h"
#include "rooms/protocol/limits.h"
#include "rooms/protocol/messages.h"
#include "support/child_process.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLobby = "myLobby";
constexpr int kFees[] = {100, 250, 500, 1000, 2500, 5000, 10000};
// Makers at once, each of which makes its secret's quota of rooms.
constexpr int kMakersAtOnce = 100;
constexpr int kRoomsPerMaker = rooms::limits::kPerSecret.roomsAlive;
// One room in this many carries nearly all the properties that a room may hold.
constexpr int kHeavyEvery = 50;
// The flood comes from one address that the server bounds, over this many connections of its own devices.
constexpr const char* kAttackerHost = "127.0.0.2";
constexpr int kFloodConnections = 50;

// A device that makes its quota of rooms, each left behind to wait for players as long as an empty room may.
// Each room also lists a value of its own, so that no two rooms share a group that a search could weigh
// whole.
class Maker final : rooms::Listener {
public:
    Maker(rooms::WebSocketNetwork& network, int serial, int& made)
        : client(network.CreateDrivenLink([this] { client.Poll(); }), rooms::RealClock(),
                 fmt::format("random join flood maker {}", serial)),
          _serial(serial),
          _made(made) {
        client.AddListener(*this);
        client.Connect();
    }

    bool IsDone() const { return _count == kRoomsPerMaker || client.IsDisconnected(); }

    rooms::Client client;

private:
    void OnConnectedToMaster() override { Create(); }
    void OnCreateRoomFailed(rooms::Result) override { client.Disconnect(); }

    void Create() {
        const int room = _serial * kRoomsPerMaker + _count;
        client.CreateRoom("", {.settings = {.emptyRoomTtlMs = rooms::limits::kEmptyRoomTtlMs},
                               .properties = {{"C0", 1 + room % 2},
                                              {"C1", 1 + room / 2 % 4},
                                              {"C2", kFees[room / 8 % std::size(kFees)]},
                                              {"C3", room}},
                               .lobby = kLobby,
                               .lobbyProperties = {"C0", "C1", "C2", "C3"}});
    }

    void OnJoinedRoom() override {
        if ((_serial * kRoomsPerMaker + _count) % kHeavyEvery == 0) {
            const std::string half(rooms::limits::kRequestBytes - 1024, 'x');
            client.SetRoomProperties({{"a", half}});
            client.SetRoomProperties({{"b", half}});
        }
        client.LeaveRoom(false);
    }

    void OnLeftRoom() override {
        ++_made;
        if (++_count < kRoomsPerMaker)
            Create();
        else
            client.Disconnect();
    }

    int _serial;
    int& _made;
    int _count = 0;
};

// Puts that many rooms on the server, and gives how many there are.
int MakeRooms(const rooms::Address& server, int rooms) {
    rooms::WebSocketNetwork network(server);
    std::deque<Maker> makers;
    int made = 0, serial = 0;
    while (made < rooms) {
        while (std::ssize(makers) < kMakersAtOnce && serial * kRoomsPerMaker < rooms)
            makers.emplace_back(network, serial++, made);
        network.Run(1);
        while (!makers.empty() && makers.front().IsDone())
            makers.pop_front();
        if (makers.empty() && serial * kRoomsPerMaker >= rooms)
            break;
    }
    return made;
}

// Devices of one address that each send their searches in one burst and wait for every answer. Their
// filters name terms that tens of thousands of rooms list, but a size that none has, so none matches.
struct Flood {
    void Run(const rooms::Address& server, int searches) {
        rooms::WebSocketNetwork network(server);
        network.SetLocalHost(kAttackerHost);
        std::vector<std::unique_ptr<rooms::Link>> links;
        const char* filters[] = {"C0 = 1", "C0 = 1 AND C1 = 2", "C2 = 100", "C0 = 3"};
        const auto start = Clock::now();
        for (int device = 0; device < kFloodConnections; ++device) {
            auto& link = links.emplace_back(network.CreateLink());
            link->Open();
            link->Send(rooms::Encode(
                rooms::request::Hello{.secret = fmt::format("random join flood: attacker {}", device)}));
            for (int sent = 0; sent < searches; ++sent) {
                link->Send(rooms::Encode(
                    rooms::request::JoinRandomRoom{kLobby, filters[sent % std::size(filters)], 3}));
            }
        }
        const int expected = kFloodConnections * searches;
        while (answered() < expected && Clock::now() - start < std::chrono::minutes(2)) {
            bool isAnyOpen = false;
            for (auto& link : links) {
                if (link->IsBroken())
                    continue;
                isAnyOpen = true;
                link->Pump();
                while (const auto message = link->Receive()) {
                    const auto notice = rooms::DecodeNotice(*message);
                    if (const auto* refusal =
                            notice ? std::get_if<rooms::notice::Refused>(&*notice) : nullptr)
                        ++(refusal->result == rooms::Result::NoMatchFound ? searched : limited);
                }
            }
            if (!isAnyOpen)
                break;
        }
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }

    int answered() const { return searched + limited; }

    int searched = 0;
    int limited = 0;
    double seconds = 0;
};

// Honest rooms play while one address floods the server with random joins that it has to search many rooms
// for; their delay is what that address costs the others. The rooms made beforehand and the honest ones
// together come close to the server's cap.
void RandomJoinFloodBesideHonestRooms(benchmark::State& state) {
    constexpr int kSeconds = 10;
    constexpr int kSearches = 2000;
    constexpr int kHonestRooms = 500;
    rooms::RaiseOpenFileLimit();
    for (auto _ : state) {
        ServerProcess server(DADOVA_SERVER, "127.0.0.1:0", {"--unlimited-address", "127.0.0.1"});
        const rooms::Address address = rooms::ParseAddress(server.url);
        const auto fillStart = Clock::now();
        state.counters["rooms"] = MakeRooms(address, state.range(0));
        state.counters["fill_s"] = std::chrono::duration<double>(Clock::now() - fillStart).count();

        Flood flood;
        std::thread attacker;
        const load::Report report =
            load::Run({.server = address,
                       .rooms = kHonestRooms,
                       .seconds = kSeconds,
                       .onFilled = [&] { attacker = std::thread([&] { flood.Run(address, kSearches); }); },
                       .onFinished = [&] { attacker.join(); }});
        state.counters["honest_p99_ms"] = report.p99Ms;
        state.counters["honest_p50_ms"] = report.p50Ms;
        state.counters["lost"] = report.lost;
        state.counters["flood_searched"] = flood.searched;
        state.counters["flood_limited"] = flood.limited;
        state.counters["flood_s"] = flood.seconds;
    }
}
// A whole number of makers' rooms, which leaves room under the cap for the honest ones.
BENCHMARK(RandomJoinFloodBesideHonestRooms)->Arg(49'488)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
