#include <benchmark/benchmark.h>

#include <deque>

#include "rooms/protocol/limits.h"
#include "rooms/service/hosted_room.h"
#include "rooms/service/lobby_index.h"

namespace {

// The server's cap of rooms, each of which lists a value of its own beside values that many share.
struct RoomsOfTheirOwn {
    RoomsOfTheirOwn() {
        for (int serial = 0; serial < static_cast<int>(rooms::limits::kRooms); ++serial) {
            rooms::HostedRoom& room = rooms.emplace_back(
                std::to_string(serial),
                rooms::RoomOptions{
                    .settings = {.maxPlayers = 4},
                    .properties = {{"C0", 1 + serial % 2}, {"C1", 1 + serial / 2 % 4}, {"C3", serial}},
                    .lobby = "lobby",
                    .lobbyProperties = {"C0", "C1", "C3"}},
                seats);
            index.Update(room);
        }
    }

    // Outlives the rooms, which write their seats into it.
    rooms::SeatIndex seats;
    std::deque<rooms::HostedRoom> rooms;
    rooms::LobbyIndex index;
    std::mt19937_64 random{1};
};

// What one random join costs the server's thread: one that matches many rooms, one that matches a term of
// tens of thousands but no size, and one that names a term that no room lists.
void RandomJoinAmongRoomsOfTheirOwn(benchmark::State& state) {
    static RoomsOfTheirOwn lobby;
    const struct {
        const char* filter;
        int maxPlayers;
    } searches[] = {{"C0 = 1", 4}, {"C0 = 1 AND C1 = 2", 3}, {"C0 = 3", 4}};
    const auto& [text, maxPlayers] = searches[state.range(0)];
    const rooms::LobbyFilter filter = *rooms::ParseLobbyFilter(text);
    std::int64_t found = 0;
    for (auto _ : state)
        found += lobby.index.Pick("lobby", filter, maxPlayers, "someone", lobby.random) != nullptr;
    state.SetLabel(text);
    state.counters["found"] =
        benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(RandomJoinAmongRoomsOfTheirOwn)->DenseRange(0, 2)->MinTime(0.5)->Unit(benchmark::kMicrosecond);

}  // namespace
