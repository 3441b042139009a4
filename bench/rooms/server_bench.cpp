#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>

#include "bare_fan_out.h"
#include "rooms/file_limit.h"
#include "server_program.h"
#include "support/child_process.h"

namespace {

// Every client of the load comes from loopback, so the quotas on one address would stop it.
const std::vector<std::string> kLoadTester{"--unlimited-address", "127.0.0.1"};

double GetCpuMicros(const ChildProcess& process) {
    clockid_t clock;
    timespec time{};
    clock_getcpuclockid(process.GetId(), &clock);
    clock_gettime(clock, &time);
    return time.tv_sec * 1e6 + time.tv_nsec / 1e3;
}

double GetResidentKiB(const ChildProcess& process) {
    double size = 0, resident = 0;
    std::ifstream("/proc/" + std::to_string(process.GetId()) + "/statm") >> size >> resident;
    return resident * getpagesize() / 1024;
}

// What a server spent while its rooms were playing.
struct Meter {
    load::Plan Plan(const ChildProcess& server, const std::string& url, int rooms, int seconds) {
        rooms::RaiseOpenFileLimit();
        return {.server = rooms::ParseAddress(url),
                .rooms = rooms,
                .seconds = seconds,
                .onFilled = [&] { cpuMicros = -GetCpuMicros(server); },
                .onFinished =
                    [&] {
                        cpuMicros += GetCpuMicros(server);
                        residentKiB = GetResidentKiB(server);
                    }};
    }

    double cpuMicros = 0;
    double residentKiB = 0;
};

double MeasureBareFanOut(int rooms, int seconds) {
    rooms::RaiseOpenFileLimit();
    ChildProcess server{std::function(ServeBareFanOut)};
    Meter meter;
    const auto delivered =
        LoadBareFanOut(meter.Plan(server, "127.0.0.1:" + server.ReadLine(), rooms, seconds));
    return meter.cpuMicros / delivered;
}

// The machine is shared, so the two take turns, and each is judged by its quietest round: what the other
// programs cost it only ever adds.
void ServerAgainstBareFanOut(benchmark::State& state) {
    constexpr int kSeconds = 10;
    constexpr int kRounds = 3;
    const int rooms = state.range(0);
    for (auto _ : state) {
        double bare = 1e9, served = 1e9, kiB = 0, p99Ms = 0, lost = 0;
        for (int round = 0; round < kRounds; ++round) {
            bare = std::min(bare, MeasureBareFanOut(rooms, kSeconds));
            ServerProcess server(GetServerProgram(), "127.0.0.1:0", kLoadTester);
            const double emptyKiB = GetResidentKiB(server);
            Meter meter;
            const load::Report report = load::Run(meter.Plan(server, server.url, rooms, kSeconds));
            served = std::min(served, meter.cpuMicros / report.delivered);
            kiB = std::max(kiB, (meter.residentKiB - emptyKiB) / (rooms * load::kClientsPerRoom));
            p99Ms = std::max(p99Ms, report.p99Ms);
            lost += report.lost;
        }
        state.counters["bare_us"] = bare;
        state.counters["server_us"] = served;
        state.counters["ratio"] = served / bare;
        state.counters["KiB_per_connection"] = kiB;
        state.counters["p99_ms"] = p99Ms;
        state.counters["lost"] = lost;
    }
}
BENCHMARK(ServerAgainstBareFanOut)->Arg(500)->Iterations(1)->Unit(benchmark::kSecond);

void RepeatedFills(benchmark::State& state) {
    constexpr int kFills = 5;
    constexpr int kSeconds = 4;
    for (auto _ : state) {
        ServerProcess server(DADOVA_SERVER, "127.0.0.1:0", kLoadTester);
        for (int fill = 1; fill <= kFills; ++fill) {
            Meter meter;
            state.counters["lost"] +=
                load::Run(meter.Plan(server, server.url, state.range(0), kSeconds)).lost;
            state.counters["MiB_" + std::to_string(fill)] = meter.residentKiB / 1024;
        }
    }
}
BENCHMARK(RepeatedFills)->Arg(4000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
